/*
 * Binds the weights of a drop row and picks one kind of drop from them. A weight appears in three
 * places that must agree: the field, its line in Describe and its entry in the table inside
 * GetDropChance. If it is missing from the last, that kind is never rolled, however high its
 * weight.
 */
#include "game/data/tables/DropItemsData.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void DropItemsData::Describe(Schema<DropItemsData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("ConsumeMagicFind", &DropItemsData::ConsumeMagicFind);
  schema.Field("SkipGoldCollect", &DropItemsData::SkipGoldCollect);
  schema.Field("GoldChance", &DropItemsData::GoldChance);
  schema.Field("PotionChance", &DropItemsData::PotionChance);
  schema.Field("CommonChance", &DropItemsData::CommonChance);
  schema.Field("MagicChance", &DropItemsData::MagicChance);
  schema.Field("RareChance", &DropItemsData::RareChance);
  schema.Field("LegendaryChance", &DropItemsData::LegendaryChance);
  schema.Field("UniqueChance", &DropItemsData::UniqueChance);
  schema.Field("ShardChance", &DropItemsData::ShardChance);
  schema.Field("RuneChance", &DropItemsData::RuneChance);
  schema.Field("DungeonKeyChance", &DropItemsData::DungeonKeyChance);
  schema.Field("Enchant_RandomizeAffix_Chance", &DropItemsData::Enchant_RandomizeAffix_Chance);
  schema.Field("Enchant_ConvertToMagic_Chance", &DropItemsData::Enchant_ConvertToMagic_Chance);
  schema.Field("Enchant_ConvertToRare_Chance", &DropItemsData::Enchant_ConvertToRare_Chance);
  schema.Field("Enchant_LockAnAffix_Chance", &DropItemsData::Enchant_LockAnAffix_Chance);
  schema.Field("Enchant_ImproveAnAffix_Chance", &DropItemsData::Enchant_ImproveAnAffix_Chance);
  schema.Field("Enchant_TierUpEquipment_Chance", &DropItemsData::Enchant_TierUpEquipment_Chance);
  schema.Field("SmithingStone_Chance", &DropItemsData::SmithingStone_Chance);
}

// The weights are relative and need not add up to 100. With Gold 3, Potion 0, Common 2 and the
// rest 0, the total is 5: rolls 0 to 2 give gold, and 3 and 4 give common equipment. The order of
// the table decides which roll maps to which kind, but not the odds.
ItemType DropItemsData::GetDropChance() const {
  const DropItemWeight weights[] = {
      {ItemType::Gold, GoldChance},
      {ItemType::Potion, PotionChance},
      {ItemType::CommonEquipment, CommonChance},
      {ItemType::MagicEquipment, MagicChance},
      {ItemType::RareEquipment, RareChance},
      {ItemType::LegendaryEquipment, LegendaryChance},
      {ItemType::UniqueEquipment, UniqueChance},
      {ItemType::Shards, ShardChance},
      {ItemType::Rune, RuneChance},
      {ItemType::DungeonKey, DungeonKeyChance},
      {ItemType::Enchant_RandomizeAffix, Enchant_RandomizeAffix_Chance},
      {ItemType::Enchant_ConvertToMagic, Enchant_ConvertToMagic_Chance},
      {ItemType::Enchant_ConvertToRare, Enchant_ConvertToRare_Chance},
      {ItemType::Enchant_LockAnAffix, Enchant_LockAnAffix_Chance},
      {ItemType::Enchant_ImproveAnAffix, Enchant_ImproveAnAffix_Chance},
      {ItemType::Enchant_TierUpEquipment, Enchant_TierUpEquipment_Chance},
      {ItemType::SmithingStone, SmithingStone_Chance},
  };
  int total = 0;
  // A negative weight counts as 0. The loop below must clamp in the same way, or its steps would
  // no longer add up to this total.
  for (const DropItemWeight& entry : weights) total += std::max(0, entry.weight);
  // With no positive weight there is no range to roll in, so the fallback at the end answers.
  if (total > 0) {
    int roll = Rng().Range(0, total);
    for (const DropItemWeight& entry : weights) {
      roll -= std::max(0, entry.weight);
      // The roll is never negative on reaching an entry, so one of weight 0 leaves it unchanged
      // and cannot be picked.
      if (roll < 0) return entry.itemType;
    }
  }
  return ItemType::CommonEquipment;
}

}  // namespace grimvale
