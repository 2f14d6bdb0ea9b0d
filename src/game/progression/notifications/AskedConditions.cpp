#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/combat/triggers/GameCondition.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {

/// Passes while the shop has free shards to give.
class GameCondition_HaveRewardVideosInShop : public GameCondition {
 public:
  static void Describe(Schema<GameCondition_HaveRewardVideosInShop>& schema) { schema.Extends<GameCondition>(); }
  bool ConditionPass() override {
    const auto timer = GameTimerSaveData::Find("ShopFreeShards");
    return !timer || timer->CountRemain > 0;
  }
};

REGISTER_CLASS(GameCondition_HaveRewardVideosInShop);

/// Passes by chance.
class GameCondition_RollChance : public GameCondition {
 public:
  static void Describe(Schema<GameCondition_RollChance>& schema) {
    schema.Extends<GameCondition>();
    schema.Field("rollAgainst", &GameCondition_RollChance::rollAgainst);
  }
  bool ConditionPass() override { return Rng().Range(0.f, 1.f) > rollAgainst; }

 private:
  /// From 0 to 1. The roll must be above it, so this is the chance to fail.
  float rollAgainst = 0;
};

REGISTER_CLASS(GameCondition_RollChance);

/// Passes while stamina is at its cap or above.
class GameCondition_StaminaFull : public GameCondition {
 public:
  static void Describe(Schema<GameCondition_StaminaFull>& schema) { schema.Extends<GameCondition>(); }
  bool ConditionPass() override { return CurrencySaveData::CanAfford(CurrencyType::Stamina, CurrencySaveData::StaminaMaxAmount); }
};

REGISTER_CLASS(GameCondition_StaminaFull);

}  // namespace grimvale
