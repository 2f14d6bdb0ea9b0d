#pragma once

#include "engine/core/Enum.h"

namespace grimvale {

/// Everything that can be granted or dropped. 16 is reserved.
NAMED_ENUM(ItemType, None, SkillRune, Equipments, Eye, Gems, Gold, Stamina, Key, Shards, TetrisSlot, ShardsTier1, ShardsTier2,
           ShardsTier3, RandomEquipment, RandomEpicEquipment, Potion, Tier1Equipment = 17, Tier2Equipment, LowTierEquipments,
           HighTierEquipments, RandomTutorialEquipment, WeaponMaterial, PetMaterial, Inflation, Ear, UnlockHero, Tier3Equipment,
           Mana, Magnet, Experience, RandomUniqueEquipment, SilverKey, MagicKey, RandomLowRunes, RandomHighRunes,
           LowUniqueEquipment, HighUniqueEquipment, TetrisEquipment, UniqueEquipment, Rune, MonthlyPet, CommonEquipment,
           MagicEquipment, RareEquipment, LegendaryEquipment, DungeonKey, Enchant_RandomizeAffix, Enchant_ConvertToMagic,
           Enchant_ConvertToRare, Enchant_LockAnAffix, Enchant_ImproveAnAffix, Enchant_TierUpEquipment, EpicChest, SilverChest,
           Gear, SmithingStone);

}  // namespace grimvale
