/*
 * Connects the two buttons of a pop-up when it starts: one sends the player home through
 * LevelManager, the other passes the account reset to GameManager. Both also close the pop-up.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/PopUpView.h"
#include "game/shell/GameManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// The settings pop-up, with the way back to town and the season's reset.
class SettingView : public PopUpView {
 public:
  static void Describe(Schema<SettingView>& schema) {
    schema.Extends<PopUpView>();
    schema.Field("returnToTownButton", &SettingView::returnToTownButton);
    schema.Field("resetAccountButton", &SettingView::resetAccountButton);
  }

 private:
  void Start() override {
    // This override hides the base class's own start-up, so it has to be called by hand.
    PopUpView::Start();
    resetAccountButton->onClick.Subscribe(this, &SettingView::ResetAccount);
    returnToTownButton->onClick.Subscribe(this, &SettingView::ReturnToTown);
  }

  void ReturnToTown() {
    LevelManager::instance->ReturnToHome();
    CloseView();
  }

  void ResetAccount() {
    // The view is closed before the reset begins.
    CloseView();
    GameManager::ResetAccount();
  }

  Ref<Button> returnToTownButton, resetAccountButton;
};

REGISTER_CLASS(SettingView);

}  // namespace grimvale
