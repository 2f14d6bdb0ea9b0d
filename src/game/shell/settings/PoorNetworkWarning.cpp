#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/services/Engine.h"
#include "game/services/saves/CloudSaveManager.h"

namespace grimvale {

/// Stops the game and says why, while the backend is out of reach.
class PoorNetworkWarning : public Component {
 public:
  static void Describe(Schema<PoorNetworkWarning>& schema) {
    schema.Field("testInterval", &PoorNetworkWarning::testInterval);
    schema.Field("poorNetworkWarningUI", &PoorNetworkWarning::poorNetworkWarningUI);
  }

 private:
  void Enabled() override { Listen(CloudSaveManager::OnCloudConnectionValueChanged, &PoorNetworkWarning::CheckNetwork); }

  void CheckNetwork() {
    GetTime().scale = CloudSaveManager::_cloudConnected ? 1 : 0;
    poorNetworkWarningUI->SetActive(!CloudSaveManager::_cloudConnected);
  }

  void Update() override {
    if (!poorNetworkWarningUI->IsActiveSelf() || GetTime().unscaledElapsed - lastTestTime < testInterval) return;
    lastTestTime = GetTime().unscaledElapsed;
    if (CloudSaveManager::_cloudConnected) poorNetworkWarningUI->SetActive(false);
  }

  /// Seconds of real time between looks at the connection while the warning shows.
  float testInterval = 1;
  Ref<GameObject> poorNetworkWarningUI;
  double lastTestTime = 0;
};

REGISTER_CLASS(PoorNetworkWarning);

}  // namespace grimvale
