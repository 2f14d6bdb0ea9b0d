/*
 * Looks up the identifier when the view is enabled, tries again every 0.1 seconds while there is
 * no SaveHandler, and reads it anew whenever the save tree has moved.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/services/Engine.h"
#include "game/services/saves/CloudSaveManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

/// Shows the player's identifier, as soon as there is one.
class CloudUDIDView : public Component {
 public:
  static void Describe(Schema<CloudUDIDView>& schema) { schema.Field("udidText", &CloudUDIDView::udidText); }

 private:
  void Enabled() override {
    Listen(CloudSaveManager::OnTreeMoved, &CloudUDIDView::Show);
    Show();
  }

  void Show() {
    // The retry below is scheduled only while the store is missing, so the polling ends by itself.
    if (const auto store = SaveHandler::Instance()) return udidText->SetText(store->UserGuid());
    CallLater(0.1f, [this] { Show(); });
  }

  Ref<Text> udidText;
};

REGISTER_CLASS(CloudUDIDView);

}  // namespace grimvale
