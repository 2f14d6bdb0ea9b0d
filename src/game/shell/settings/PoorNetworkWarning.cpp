#include "backend/Patience.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/Cloud.h"
#include "game/services/Engine.h"
#include "game/services/saves/CloudSaveManager.h"
#include "game/shell/SaveRefusedView.h"

namespace grimvale {

/// Stops the game and says why, while the backend is out of reach or its store cannot be written. A store that cannot come right
/// while the game runs is refused instead.
class PoorNetworkWarning : public Component {
 public:
  static void Describe(Schema<PoorNetworkWarning>& schema) {
    schema.Field("testInterval", &PoorNetworkWarning::testInterval);
    schema.Field("poorNetworkWarningUI", &PoorNetworkWarning::poorNetworkWarningUI);
    schema.Field("warningText", &PoorNetworkWarning::warningText);
  }

 private:
  void Enabled() override { Listen(CloudSaveManager::OnCloudConnectionValueChanged, &PoorNetworkWarning::CheckNetwork); }

  void CheckNetwork() {
    using backend::StoreFault;
    const auto fault = CloudSaveManager::_cloudConnected ? std::nullopt : Cloud::Get().Client().OutageFault();
    if (fault && !backend::PassesWithTime(*fault)) return SaveRefusedView::Refuse({*fault, Cloud::Get().Client().Outage()});
    GetTime().scale = CloudSaveManager::_cloudConnected ? 1 : 0;
    poorNetworkWarningUI->SetActive(!CloudSaveManager::_cloudConnected);
    // A server's failing database is a fault of its own: the server is there, and so are the writes that wait for it.
    const char* term = !fault                       ? "NetworkWarning_ConnectionLost"
                       : *fault == StoreFault::Full ? "NetworkWarning_Full"
                       : Cloud::Get().IsEmbedded()  ? "NetworkWarning_Unusable"
                                                    : "NetworkWarning_ServerUnusable";
    if (warningText) warningText->SetText(StringExtension::Translate(term));
  }

  void Update() override {
    if (!poorNetworkWarningUI->IsActiveSelf() || GetTime().unscaledElapsed - lastTestTime < testInterval) return;
    lastTestTime = GetTime().unscaledElapsed;
    if (CloudSaveManager::_cloudConnected) poorNetworkWarningUI->SetActive(false);
  }

  /// Seconds of real time between looks at the connection while the warning shows.
  float testInterval = 1;
  Ref<GameObject> poorNetworkWarningUI;
  /// Says whether the network or the store is at fault.
  Ref<Text> warningText;
  double lastTestTime = 0;
};

REGISTER_CLASS(PoorNetworkWarning);

}  // namespace grimvale
