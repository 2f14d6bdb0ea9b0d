/*
 * Holds one pending purchase between SetView, which stores the price and the action and fills the
 * popup, and the click that pays for it. The stored cost and currency are also those given to the
 * button, so the price shown is the price taken.
 */
#include "game/interface/currency/PurchaseConfirmationView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/PurchaseButton.h"

namespace grimvale {

REGISTER_CLASS(PurchaseConfirmationView);

void PurchaseConfirmationView::Describe(Schema<PurchaseConfirmationView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("itemContainer", &PurchaseConfirmationView::itemContainer);
  schema.Field("tetrisSlotItemCard", &PurchaseConfirmationView::tetrisSlotItemCard);
  schema.Field("costText", &PurchaseConfirmationView::costText);
  schema.Field("purchaseButton", &PurchaseConfirmationView::purchaseButton);
}

void PurchaseConfirmationView::Start() {
  PopUpView::Start();
  purchaseButton->onClick.Subscribe(this, &PurchaseConfirmationView::PurchaseButtonClicked);
}

void PurchaseConfirmationView::SetView(ItemType itemType, int64_t cost, CurrencyType currencyType,
                                       std::function<void()> purchaseSuccessAction, const GameObject* purchaseItemCard) {
  cachedCost = cost;
  cachedCurrencyType = currencyType;
  cachedPurchaseSuccessAction = std::move(purchaseSuccessAction);
  // A purchase without a card hides the container; with one, a copy of the template is created
  // under it and the template itself is left alone.
  itemContainer->SetActive(purchaseItemCard != nullptr);
  if (purchaseItemCard) GetScene().Instantiate(*purchaseItemCard, &*itemContainer);
  purchaseButton->SetCost(currencyType, cost);
}

void PurchaseConfirmationView::PurchaseButtonClicked() {
  // When the wallet cannot pay, the popup stays open and the action does not run, so the player
  // can try again or leave.
  if (!CurrencySaveData::TryPay(cachedCurrencyType, cachedCost)) return;
  // The action is optional, and calling an empty std::function would throw. It runs after the
  // payment and before the popup closes.
  if (cachedPurchaseSuccessAction) cachedPurchaseSuccessAction();
  UIController::PressBack();
}

}  // namespace grimvale
