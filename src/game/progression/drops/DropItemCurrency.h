#pragma once

#include "game/data/saves/CurrencyType.h"
#include "game/progression/drops/DropItem.h"

namespace grimvale {

/// An amount of one currency.
class DropItemCurrency : public DropItem {
 public:
  static void Describe(Schema<DropItemCurrency>& schema);

  void Initialize(const std::string& prefix, int amn) override;
  void SetCurrencyType(CurrencyType type) { currencyType = type; }

  int amount = 0;

 protected:
  void Collect() override;

 private:
  CurrencyType currencyType = CurrencyType::Gold;
  /// An optional effect at its collection.
  Ref<GameObject> pickUpPFX;
};

/// Also tells the hero, whose abilities may react.
class DropItemCurrency_Gold : public DropItemCurrency {
  void Collect() override;
};

/// A material, whose label shows no amount of 1.
class DropItemCurrency_Enchant : public DropItemCurrency {
 public:
  static void Describe(Schema<DropItemCurrency_Enchant>& schema);

  void Initialize(const std::string& prefix, int amn) override;

 private:
  const Sprite* overrideIconSprite = nullptr;
};

class DropItemCurrency_EyeDentifier : public DropItemCurrency {};

}  // namespace grimvale
