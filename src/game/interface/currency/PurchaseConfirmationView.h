#pragma once

#include "game/data/saves/CurrencyType.h"
#include "game/data/tables/ItemType.h"
#include "game/interface/PopUpView.h"

namespace engine {
class Text;
}  // namespace engine

namespace grimvale {

class PurchaseButton;

/// Asks before a purchase; on a yes it takes the price, runs the buyer's action and closes.
class PurchaseConfirmationView : public PopUpView {
 public:
  static void Describe(Schema<PurchaseConfirmationView>& schema);

  /// The card is a template, and may be null.
  void SetView(ItemType itemType, int64_t cost, CurrencyType currencyType, std::function<void()> purchaseSuccessAction,
               const GameObject* purchaseItemCard);

  /// The card's template for a cell of the grid.
  Ref<GameObject> tetrisSlotItemCard;

 private:
  void Start() override;
  void PurchaseButtonClicked();

  /// Where the card goes; hidden while there is none.
  Ref<GameObject> itemContainer;
  /// The button's label.
  Ref<Text> costText;
  Ref<PurchaseButton> purchaseButton;

  std::function<void()> cachedPurchaseSuccessAction;
  CurrencyType cachedCurrencyType = CurrencyType::Gold;
  int64_t cachedCost = 0;
};

}  // namespace grimvale
