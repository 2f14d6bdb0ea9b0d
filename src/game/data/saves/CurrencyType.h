#pragma once

#include "engine/core/Enum.h"

namespace grimvale {

/// The names are the keys of the wallets.
NAMED_ENUM(CurrencyType, Gold, Gem, Shard, Stamina, DungeonKey, SilverKey, MagicKey, WeaponMaterial, MagicFind,
           Enchant_RandomizeAffix, Enchant_ConvertToMagic, Enchant_ConvertToRare, Enchant_LockAnAffix, Enchant_ImproveAnAffix,
           Enchant_TierUpEquipment, SmithingStone);

}  // namespace grimvale
