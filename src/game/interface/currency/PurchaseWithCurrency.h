#pragma once

#include "engine/scene/Component.h"
#include "game/data/saves/CurrencyType.h"
#include "game/services/Engine.h"

namespace grimvale {

/// What the buttons that sell something share: their object's button asks for the price, at once or in a confirmation.
class PurchaseHandler : public Component {
 public:
  static void Describe(Schema<PurchaseHandler>& schema);

  virtual void Purchase() {}
  void PurchaseSuccess() { OnPurchaseSuccess.Raise(); }

  /// Raised after the payment.
  Event<> OnPurchaseSuccess;

 protected:
  void Start() override;
  void Charge(CurrencyType type, int cost);

 private:
  /// Asks the player first.
  bool ShowConfirmView = false;
  /// The template of the card that the confirmation shows.
  Ref<GameObject> purchaseItemCard;
};

/// Sells something for any currency.
class PurchaseWithCurrency : public PurchaseHandler {
 public:
  static void Describe(Schema<PurchaseWithCurrency>& schema);

  void Purchase() override { Charge(currencyType, AmountNeed); }

  CurrencyType currencyType = CurrencyType::Gold;
  int AmountNeed = 0;
};

/// Sells something for gems.
class PurchaseWithGem : public PurchaseHandler {
 public:
  static void Describe(Schema<PurchaseWithGem>& schema);

  void Purchase() override { Charge(CurrencyType::Gem, gemCost); }

  int gemCost = 0;
};

}  // namespace grimvale
