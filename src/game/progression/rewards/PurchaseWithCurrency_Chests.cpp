/*
 * Checks the room for a chest's contents, takes the price and then grants the row. The order
 * matters: a refusal comes before any payment, and the grant only after TryPay succeeds.
 */
#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/interface/currency/PurchaseWithCurrency.h"
#include "game/progression/rewards/GetItemHandler.h"

namespace grimvale {

/// Sells a chest, without a confirmation, unless a full bag would swallow what is in it.
class PurchaseWithCurrency_Chests : public PurchaseWithCurrency {
 public:
  static void Describe(Schema<PurchaseWithCurrency_Chests>& schema) {
    schema.Extends<PurchaseWithCurrency>();
    schema.Field("getItemHandler", &PurchaseWithCurrency_Chests::getItemHandler);
  }

  void Purchase() override {
    const GetItemsData* row = getItemHandler->Row();
    // The row is tested first because LacksRoomFor reads it. A full unique bag stops every chest,
    // even one that lists no unique piece.
    if (!row || InventoryControllerBase::UniqueInventoryIsFull() || GetItemHandler::LacksRoomFor(*row)) return;
    if (CurrencySaveData::TryPay(currencyType, AmountNeed)) getItemHandler->GetItems();
  }

 private:
  void Validate(const Json& fields, Reader&) override {
    // Purchase uses the handler without a test, so a chest without one must fail here.
    if (!getItemHandler) fields.Fail("a chest needs its getItemHandler");
  }

  Ref<GetItemHandler> getItemHandler;
};

REGISTER_CLASS(PurchaseWithCurrency_Chests);

}  // namespace grimvale
