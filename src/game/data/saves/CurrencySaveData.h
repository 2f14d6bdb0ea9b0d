#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/data/saves/CurrencyType.h"
#include "game/data/saves/GameItem.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

/// The wallet of one currency, whose name is its key.
class CurrencySaveData : public SaveRecord, public GameItem {
 public:
  static void Describe(engine::Schema<CurrencySaveData>& schema);
  std::string GetCategoryName() const override { return "Currency/"; }

  /// What stamina and magic find start at and refill to. No wallet has a ceiling.
  static constexpr int StaminaMaxAmount = 25, MagicFindMaxAmount = 160;
  static constexpr int KeyMaxAmount = 8;
  static constexpr int64_t GoldMaxAmount = 10'000'000;

  /// The stored wallet, or else a fresh one with the starting balance, which is stored by its first change.
  static std::shared_ptr<CurrencySaveData> GetCurrencySave(CurrencyType type);
  /// Whether the wallet holds the cost. If not, the player can be told so.
  static bool CanAfford(CurrencyType type, int64_t cost, bool playHint = false);
  /// Takes the cost from the wallet, or tells the player that it holds too little.
  static bool TryPay(CurrencyType type, int64_t cost);

  /// A balance read from the store is never below 0.
  void Settle() override;
  /// Adds to the balance, which stops at 0 and at the largest count it can hold. Shards change in this object only.
  void ChangeAmount(int64_t change);
  void SetToZero();
  /// Throws a DataError when the key names no currency.
  CurrencyType GetCurrencyType() const;
  const engine::Sprite* GetSpriteIcon() const override;

  /// After every stored change of any wallet.
  static inline engine::Event<> OnAmountChanged;
};

}  // namespace grimvale
