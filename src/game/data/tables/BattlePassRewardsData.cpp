/*
 * Binds the free and premium reward columns of a battle-pass tier and turns their type cells into
 * ItemType values, strictly, unlike the lenient enum getters of areas and attacks.
 */
#include "game/data/tables/BattlePassRewardsData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"

namespace grimvale {

using namespace engine;

void BattlePassRewardsData::Describe(Schema<BattlePassRewardsData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("FreeReward", &BattlePassRewardsData::FreeReward);
  schema.Field("FreeRewardItemType", &BattlePassRewardsData::FreeRewardItemType);
  schema.Field("FreeItemPrefabPath", &BattlePassRewardsData::FreeItemPrefabPath);
  schema.Field("PremiumReward", &BattlePassRewardsData::PremiumReward);
  schema.Field("PremiumRewardItemType", &BattlePassRewardsData::PremiumRewardItemType);
  schema.Field("PremiumItemPrefabPath", &BattlePassRewardsData::PremiumItemPrefabPath);
}

// Blanks round the name are trimmed but its case counts: " Gold " is accepted, while "gold"
// throws. The cell is parsed at each call, so a bad one surfaces here and not when the row is
// bound.
ItemType BattlePassRewardsData::GetFreeRewardItemType() const { return RequiredEnumCell<ItemType>(FreeRewardItemType); }

ItemType BattlePassRewardsData::GetPremiumRewardItemType() const { return RequiredEnumCell<ItemType>(PremiumRewardItemType); }

}  // namespace grimvale
