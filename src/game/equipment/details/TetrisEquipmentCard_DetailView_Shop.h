#pragma once

#include "game/equipment/details/TetrisEquipmentCard_DetailView_Base.h"

namespace grimvale {

class PurchaseButton;

/// Describes one of the shop's offers, and sells it for gold.
class TetrisEquipmentCard_DetailView_Shop : public TetrisEquipmentCard_DetailView_Base {
 public:
  static void Describe(Schema<TetrisEquipmentCard_DetailView_Shop>& schema);

  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void RefreshView() override;
  void BuyItem();

  /// Carries the id of the piece's row.
  static inline Event<int> OnBuyItemSuccess;

 private:
  void Start() override;

  Ref<PurchaseButton> buyButton;
};

}  // namespace grimvale
