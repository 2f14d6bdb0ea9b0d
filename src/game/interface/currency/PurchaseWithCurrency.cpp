/*
 * Connects a button's click to a payment and raises OnPurchaseSuccess once it has gone through.
 * The base class holds the whole flow in Charge; each derived class only overrides Purchase to
 * supply a currency and a cost. The payment is made at once, or handed to a confirmation popup
 * that makes it later.
 */
#include "game/interface/currency/PurchaseWithCurrency.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/PurchaseConfirmationView.h"
#include "game/services/TemplateNames.h"

namespace grimvale {

REGISTER_CLASS(PurchaseHandler);
REGISTER_CLASS(PurchaseWithCurrency);
REGISTER_CLASS(PurchaseWithGem);

void PurchaseHandler::Describe(Schema<PurchaseHandler>& schema) {
  schema.Field("ShowConfirmView", &PurchaseHandler::ShowConfirmView);
  schema.Field("purchaseItemCard", &PurchaseHandler::purchaseItemCard);
  schema.Field("OnPurchaseSuccess", &PurchaseHandler::OnPurchaseSuccess);
  schema.Operation("Purchase", &PurchaseHandler::Purchase);
  schema.Operation("PurchaseSuccess", &PurchaseHandler::PurchaseSuccess);
}

void PurchaseWithCurrency::Describe(Schema<PurchaseWithCurrency>& schema) {
  schema.Extends<PurchaseHandler>();
  schema.Field("currencyType", &PurchaseWithCurrency::currencyType);
  schema.Field("AmountNeed", &PurchaseWithCurrency::AmountNeed);
}

void PurchaseWithGem::Describe(Schema<PurchaseWithGem>& schema) {
  schema.Extends<PurchaseHandler>();
  schema.Field("gemCost", &PurchaseWithGem::gemCost);
}

void PurchaseHandler::Start() {
  // Purchase is virtual, so a call through this member pointer reaches the derived class's
  // override. An object without a Button can still be bought from through the Purchase operation.
  if (Button* button = GetComponent<Button>()) button->onClick.Subscribe(this, &PurchaseHandler::Purchase);
}

void PurchaseHandler::Charge(CurrencyType type, int cost) {
  constexpr int kConfirmationLayer = 10;
  if (!ShowConfirmView) {
    // Without a confirmation, a wallet that cannot pay leaves everything as it was and no event is
    // raised.
    if (CurrencySaveData::TryPay(type, cost)) PurchaseSuccess();
  } else if (GameObject* view = UIController::PopupUI(named::PurchaseConfirmationView_Shop, kConfirmationLayer)) {
    // The popup may outlive this handler, so the callback holds a Ref and tests it when the player
    // pays, where a captured raw pointer could dangle. The popup takes the price itself; the
    // callback must not charge again.
    const auto onPaid = [self = Ref<PurchaseHandler>(this)] {
      if (self) self->PurchaseSuccess();
    };
    view->GetComponent<PurchaseConfirmationView>()->SetView(ItemType::None, cost, type, onPaid,
                                                            purchaseItemCard ? &*purchaseItemCard : nullptr);
  }
}

}  // namespace grimvale
