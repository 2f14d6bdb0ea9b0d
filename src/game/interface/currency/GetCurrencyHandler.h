#pragma once

#include "engine/scene/Component.h"
#include "game/data/saves/CurrencyType.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Pays an amount into a wallet when a binding tells it to.
class GetCurrencyHandler : public Component {
 public:
  static void Describe(Schema<GetCurrencyHandler>& schema);

  void GetCurrency();

 private:
  /// Smithing stones cannot be given this way.
  CurrencyType currencyType = CurrencyType::Gold;
  int amount = 0;
  /// Gives no magic find to a wallet that is full already.
  bool LimitByCurrencyMax = false;
  /// Throws stamina icons from this object.
  bool showBurstEffect = false;
};

}  // namespace grimvale
