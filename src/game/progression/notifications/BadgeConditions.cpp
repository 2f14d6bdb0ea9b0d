#include "engine/animation/tween/LoopingTween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/equipment/uniques/InventoryController_Unique.h"
#include "game/interface/UIController.h"
#include "game/progression/items/ItemSystem.h"
#include "game/progression/notifications/BadgeCondition.h"
#include "game/progression/upgrades/UpgradeView.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

template <class Record>
bool AnyIsNew() {
  return std::ranges::any_of(SaveHandler::Instance()->GetAll<Record>(), [](const auto& item) { return item->isNew; });
}

}  // namespace

/// Passes while there is a grid piece that the player has not seen.
class GameCondition_HaveNewEquipment : public BadgeCondition {
 public:
  static void Describe(Schema<GameCondition_HaveNewEquipment>& schema) { schema.Extends<GameCondition>(); }
  bool ConditionPass() override { return AnyIsNew<TetrisEquipmentSaveData>(); }

 private:
  /// The back key closes the bag without its own closing event.
  void Enabled() override {
    RefreshOn({&ItemSystem::OnEquipmentCollectionChanged, &InventoryController_Tetris::OnViewClose, &UIController::OnPressBack});
  }
};

REGISTER_CLASS(GameCondition_HaveNewEquipment);

/// Passes while there is a unique item that the player has not seen.
class GameCondition_HaveNewUnique : public BadgeCondition {
 public:
  static void Describe(Schema<GameCondition_HaveNewUnique>& schema) { schema.Extends<GameCondition>(); }
  bool ConditionPass() override { return AnyIsNew<UniqueEquipmentSaveData>(); }

 private:
  void Enabled() override {
    RefreshOn({&ItemSystem::OnEquipmentCollectionChanged, &InventoryController_Unique::ViewClose, &UIController::OnPressBack});
  }
};

REGISTER_CLASS(GameCondition_HaveNewUnique);

/// Passes while the player can pay for the account's next upgrade.
class GameCondition_HaveGoldForUpgrade : public BadgeCondition {
 public:
  static void Describe(Schema<GameCondition_HaveGoldForUpgrade>& schema) { schema.Extends<GameCondition>(); }
  bool ConditionPass() override {
    const auto price = UpgradeView::NextUnlockPrice();
    return price && CurrencySaveData::CanAfford(CurrencyType::Gold, *price);
  }

 private:
  void Enabled() override { RefreshOn({&CurrencySaveData::OnAmountChanged, &PlayerSaveData::OnSaveDataChanged}); }
};

REGISTER_CLASS(GameCondition_HaveGoldForUpgrade);

/// Passes while the hero has attribute points to spend, and lights up an image meanwhile.
class GameCondition_HaveStatsToUpgrade : public BadgeCondition {
 public:
  static void Describe(Schema<GameCondition_HaveStatsToUpgrade>& schema) {
    schema.Extends<GameCondition>();
    schema.Field("buttonImage", &GameCondition_HaveStatsToUpgrade::buttonImage);
    schema.Field("disableColor", &GameCondition_HaveStatsToUpgrade::disableColor);
    schema.Field("enableColor", &GameCondition_HaveStatsToUpgrade::enableColor);
  }
  bool ConditionPass() override { return UpgradeView::GetRemainingSkillPoints() > 0; }

 private:
  void Enabled() override { RefreshOn({&UpgradeView::OnCloseView, &LevelManager::OnHeroBuilt, &HeroSaveData::OnLevelUp}); }

  void Show(bool passed) override {
    BadgeCondition::Show(passed);
    buttonImage->SetSaturation(passed ? 1 : 0);
    buttonImage->SetColor(passed ? enableColor : disableColor);
    if (auto* pulse = buttonImage->GetComponent<LoopingTween>()) passed ? pulse->Restart() : pulse->Pause();
    if (!passed) buttonImage->Object().SetLocalScale(Vec3(1));
  }

  /// A LoopingTween beside it runs while the condition passes.
  Ref<Image> buttonImage;
  Color disableColor, enableColor;
};

REGISTER_CLASS(GameCondition_HaveStatsToUpgrade);

}  // namespace grimvale
