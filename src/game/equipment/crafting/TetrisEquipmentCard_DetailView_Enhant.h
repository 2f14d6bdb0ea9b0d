#pragma once

#include "game/equipment/details/TetrisEquipmentCard_DetailView_Base.h"

namespace grimvale {

class EnchantButton;
class PurchaseButton;
class TetrisEquipmentCard_Inventory;

/// Offers the six enchantments of a piece, shows the potential that it has left, and mends it once it has broken.
class TetrisEquipmentCard_DetailView_Enhant : public TetrisEquipmentCard_DetailView_Base {
 public:
  static void Describe(Schema<TetrisEquipmentCard_DetailView_Enhant>& schema);
  static int GetEnchantGoldCost(const TetrisEquipmentSaveData& piece);

  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void RefreshView() override;
  /// Nothing for an affix that is not listed.
  Text* GetAffixText(const AffixSave& affix) const;
  /// Draws the eye to an affix's line.
  void PunchText(const AffixSave& affix);

  static inline Event<> OnEnchantViewClosed;

 private:
  void Enabled() override;
  void Disabled() override;
  void Start() override;

  void SetFillBar();
  void RecoverBrokenItem();

  Ref<PurchaseButton> recoverItemButton;
  Ref<TetrisEquipmentCard_Inventory> tetrisCard;
  /// The buttons are its direct children.
  Ref<GameObject> enchantButtonContainer;
  Ref<Text> enchantPotentialText, overEnchantText, enchantGoldCostText;
  Ref<Image> enchantPotentialBar;
  Ref<GameObject> enchantButtonsPanel, overEnchantPanel, overEnchantWarning, brokenItemPanel, goldCostPanel;

  std::vector<Ref<EnchantButton>> enchantButtons;
};

}  // namespace grimvale
