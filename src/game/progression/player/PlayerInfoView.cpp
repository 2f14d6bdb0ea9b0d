/*
 * Draws the player's name and the upgrade button, on enabling and on later events. Four events
 * lead to RefreshView, which settles the button's colour and pulse; a change of the save data
 * leads to SetAvatarInfo, which writes the name. Both allow for player data that is not there yet.
 */
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/progression/upgrades/UpgradeView.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// The player's name, and the button that pulses while his hero has points to spend.
class PlayerInfoView : public Component {
 public:
  static void Describe(Schema<PlayerInfoView>& schema) {
    schema.Field("playerNameText", &PlayerInfoView::playerNameText);
    schema.Field("upgradeButton", &PlayerInfoView::upgradeButton);
    schema.Field("upgradeEnableColor", &PlayerInfoView::upgradeEnableColor);
    schema.Field("upgradeDisableColor", &PlayerInfoView::upgradeDisableColor);
  }

 private:
  void Enabled() override {
    for (Event<>* event :
         {&PlayerSaveData::OnExperienceChanged, &HeroSaveData::OnLevelUp, &LevelManager::OnHeroBuilt, &UpgradeView::OnCloseView})
      Listen(*event, &PlayerInfoView::RefreshView);
    Listen(PlayerSaveData::OnSaveDataChanged, &PlayerInfoView::SetAvatarInfo);
    RefreshView();
    SetAvatarInfo();
  }

  void RefreshView() {
    // The save data is tested first, so points are not asked for until it is there.
    const bool hasPoints = PlayerSaveData::GetPlayerSaveData() && UpgradeView::GetRemainingSkillPoints() > 0;
    upgradeButton->SetColor(hasPoints ? upgradeEnableColor : upgradeDisableColor);
    GameObject& button = upgradeButton->Object();
    // This runs many times, so the old endless pulse is ended first, or pulses would pile up. The
    // scale is then reset because a tween can be stopped midway, say at 1.06.
    KillTweens(button);
    button.SetLocalScale(Vec3(1));
    if (hasPoints) TweenScale(button, 1.1f, 0.5f).Loops(Tween::kForever, LoopType::Yoyo).Play();
  }

  void SetAvatarInfo() {
    const auto player = PlayerSaveData::GetPlayerSaveData();
    // Markup typed into a name is shown as plain characters.
    playerNameText->SetRichText(false);
    playerNameText->SetText(player ? player->playerName : "Loading...");
  }

  Ref<Text> playerNameText;
  Ref<Image> upgradeButton;
  Color upgradeEnableColor, upgradeDisableColor;
};

REGISTER_CLASS(PlayerInfoView);

}  // namespace grimvale
