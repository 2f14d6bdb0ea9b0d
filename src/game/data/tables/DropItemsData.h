#pragma once

#include "game/data/tables/IGameData.h"
#include "game/data/tables/ItemType.h"

namespace grimvale {

struct DropItemWeight {
  ItemType itemType = ItemType::None;
  int weight = 0;
};

/// What killed enemies drop.
struct DropItemsData : IGameData {
  static void Describe(engine::Schema<DropItemsData>& schema);

  /// Picks a kind by weight; common equipment when no weight is positive.
  ItemType GetDropChance() const;

  /// Whether its drops use up magic find.
  bool ConsumeMagicFind = false;
  /// Whether picking up its gold leaves the paying to the game mode.
  bool SkipGoldCollect = false;
  /// The relative weight of each kind of drop.
  int GoldChance = 0;
  int PotionChance = 0;
  int CommonChance = 0;
  int MagicChance = 0;
  int RareChance = 0;
  int LegendaryChance = 0;
  int UniqueChance = 0;
  int ShardChance = 0;
  int RuneChance = 0;
  int DungeonKeyChance = 0;
  int Enchant_RandomizeAffix_Chance = 0;
  int Enchant_ConvertToMagic_Chance = 0;
  int Enchant_ConvertToRare_Chance = 0;
  int Enchant_LockAnAffix_Chance = 0;
  int Enchant_ImproveAnAffix_Chance = 0;
  int Enchant_TierUpEquipment_Chance = 0;
  int SmithingStone_Chance = 0;
};

}  // namespace grimvale
