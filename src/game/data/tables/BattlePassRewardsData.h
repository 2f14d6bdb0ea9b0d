#pragma once

#include "game/data/tables/IGameData.h"
#include "game/data/tables/ItemType.h"

namespace grimvale {

/// The two rewards of the battle-pass tier that is its id.
struct BattlePassRewardsData : IGameData {
  static void Describe(engine::Schema<BattlePassRewardsData>& schema);

  // These throw a DataError for a cell that is not exactly a member's name.
  ItemType GetFreeRewardItemType() const;
  ItemType GetPremiumRewardItemType() const;

  /// The key of a GetItemsData row.
  std::string FreeReward;
  /// The ItemType shown for it.
  std::string FreeRewardItemType;
  /// The template of its card.
  std::string FreeItemPrefabPath;
  /// The key of a GetItemsData row.
  std::string PremiumReward;
  /// The ItemType shown for it. MonthlyPet shows the month's pet.
  std::string PremiumRewardItemType;
  /// The template of its card.
  std::string PremiumItemPrefabPath;
};

}  // namespace grimvale
