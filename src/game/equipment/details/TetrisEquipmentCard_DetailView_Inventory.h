#pragma once

#include "engine/core/Task.h"
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Base.h"

namespace grimvale {

class PurchaseButton;

/// Describes an owned piece, and sells, marks, levels and tiers it.
class TetrisEquipmentCard_DetailView_Inventory : public TetrisEquipmentCard_DetailView_Base {
 public:
  static void Describe(Schema<TetrisEquipmentCard_DetailView_Inventory>& schema);

  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void RefreshView() override;
  void BalanceResetEquipment() override;

  /// After a level-up, a tier-up, a change of the favourite mark or a balance reset.
  static inline Event<> OnSaveDataChanged;
  static inline Event<> OnItemSold;

 private:
  void Enabled() override;
  void Start() override;

  void RefreshCosts();
  void RefreshLevelUpPanel();
  void Sell();
  Task<> SetFavourite(bool favourite);
  void LevelUp();
  void TierUp();
  void Improved();
  void OpenEnchantView();

  /// The first adds the mark, the second takes it off.
  Ref<Button> favouritedButton, unFavioritedButton;
  Ref<PurchaseButton> sellButton, levelUpButton, tierUpButton;
  Ref<Button> craftButton;
  /// Shown while some enchantment is possible.
  Ref<GameObject> enchantNotification;
  Ref<Text> levelText, levelUpCostText;
  Ref<GameObject> levelUpPanel;
  /// All that acts on the piece; hidden while it needs a balance reset.
  Ref<GameObject> actionsPanel;
  std::string EnchantViewPrefabPath = "EnchantView";
};

}  // namespace grimvale
