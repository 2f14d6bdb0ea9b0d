/*
 * Pairs the two claim flags of a battle-pass tier with the names that the schema knows them by.
 */
#include "game/data/saves/BattlePassRewardSaveData.h"

#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void BattlePassRewardSaveData::Describe(Schema<BattlePassRewardSaveData>& schema) {
  schema.Field("FreeRewardClaimed", &BattlePassRewardSaveData::FreeRewardClaimed);
  schema.Field("PremiumRewardClaimed", &BattlePassRewardSaveData::PremiumRewardClaimed);
}

}  // namespace grimvale
