#pragma once

#include <cstdint>

#include "game/data/saves/CurrencyType.h"
#include "game/data/saves/GameItem.h"

namespace grimvale {

/// An amount of a currency in a reward view. It is never stored.
class CurrencyItem : public GameItem {
 public:
  CurrencyItem(CurrencyType currencyType, int64_t count) : currencyType(currencyType) { amount = count; }

  /// Only gold, gems and shards have one.
  const engine::Sprite* GetSpriteIcon() const override;

  CurrencyType currencyType;
};

}  // namespace grimvale
