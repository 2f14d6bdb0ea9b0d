#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/stats/KnownSymbols.h"

namespace grimvale {

struct AffixData;

/// The words that code and content share, and how stats and affix names are shown.
struct StringConst {
  // Stat tags, attack tags and the keys of traits, statuses and heroes: `StringConst::MaxHealth`. KnownSymbols.h lists them.
#define CONSTANT(name) static constexpr Symbol name{Symbol::Known::name};
  KNOWN_SYMBOLS(CONSTANT)
#undef CONSTANT
  static constexpr Symbol IgnitedEnemy = IgniteEnemyCount;

  // Pictures inside rich text.
  static constexpr const char* GoldIcon = "<sprite name=\"Gold\">";
  static constexpr const char* StaminaIcon = "<sprite name=\"Stamina\">";
  static constexpr const char* GemIcon = "<sprite name=\"Gem\">";
  static constexpr const char* KeyIcon = "<sprite name=\"Key\">";
  static constexpr const char* DungeonKeyIcon = "<sprite name=\"DungeonKey\">";
  static constexpr const char* DungeonKeyCurrencyIcon = "<sprite name=\"DungeonKey\">";
  static constexpr const char* AffixLockIcon = "<sprite name=\"AffixLock\">";
  static constexpr const char* EyeIcon = "<sprite name=\"EyeDentifier\">";
  static constexpr const char* ShardIcon = "<sprite name=\"Shard\">";
  static constexpr const char* SmithingStoneIcon = "<sprite name=\"SmithingStone\">";
  static constexpr const char* SilverKeyIcon = "<sprite name=\"SilverKey\">";
  static constexpr const char* MagicKeyIcon = "<sprite name=\"PurpleKey\">";
  static constexpr const char* UpgradeArrow = "<sprite name=\"UpgradeArrow\">";
  static constexpr const char* WeaponMaterialIcon = "<sprite name=\"WeaponMaterial\">";
  static constexpr const char* MagicFindIcon = "<sprite name=\"MagicFind\">";
  static constexpr const char* EnchantPotentialIcon = "<sprite name=\"EnchantPotential\">";
  static constexpr const char* PetMaterialIcon = "<sprite name=\"PetMaterial\">";
  static constexpr const char* InflationIcon = "<sprite name=\"Inflation\">";
  static constexpr const char* BattlePassExpIcon = "<sprite name=\"BattlePassExp\">";
  static constexpr const char* ExpIcon = "<sprite name=\"Exp\">";
  static constexpr const char* QuestIcon = "<sprite name=\"QuestIcon\">";
  static constexpr const char* EnchantRandomizeAffixIcon = "<sprite name=\"Enchant_RandomizeAffix\">";
  static constexpr const char* EnchantConvertToMagicIcon = "<sprite name=\"Enchant_ConvertToMagic\">";
  static constexpr const char* EnchantConvertToRareIcon = "<sprite name=\"Enchant_ConvertToRare\">";
  static constexpr const char* EnchantLockAnAffixIcon = "<sprite name=\"Enchant_LockAnAffix\">";
  static constexpr const char* EnchantImproveAnAffixIcon = "<sprite name=\"Enchant_ImproveAnAffix\">";
  static constexpr const char* EnchantTierUpEquipmentIcon = "<sprite name=\"Enchant_TierUpEquipment\">";

  static constexpr const char* EnchantRandomizeAffixColor = "#d401b1ff";
  static constexpr const char* EnchantConvertToMagicColor = "#49BBFF";
  static constexpr const char* EnchantConvertToRareColor = "#FFCD54";
  static constexpr const char* EnchantLockAnAffixColor = "#707070";
  static constexpr const char* EnchantImproveAnAffixColor = "#00C51F";
  static constexpr const char* EnchantTierUpEquipmentColor = "#FF9C00";
  static constexpr const char* RedTextColor = "CF0000";

  // Keys of reward rows.
  static constexpr const char* GetItems_EpicChest = "BattlePass_EpicChest";
  static constexpr const char* GetItems_CheapChest = "BattlePass_Chest";
  static constexpr const char* GetItems_1000Gold = "BattlePass_Gold_Free";
  static constexpr const char* GetItems_3000Gold = "BattlePass_Gold_Sliver";

  // Properties and owners in placeholders.
  static constexpr const char* Name = "Name";
  static constexpr const char* Duration = "Duration";
  static constexpr const char* Key = "Key";
  static constexpr const char* MaxStack = "MaxStack";
  static constexpr const char* Value = "Value";
  static constexpr const char* TraitValue = "TraitValue";
  static constexpr const char* GameActor = "GameActor";
  static constexpr const char* Owner = "Owner";

  static constexpr const char* Sample = "Sample";
  static constexpr const char* BattlePass = "battlepass";
  static constexpr const char* MathSign_Multiply = "x";
  static constexpr const char* MathSign_Add = "+";
  static constexpr const char* Translation_GameValue_LevelDifferenceDamageReduction = "GameValue_LevelDifferenceDamageReduction";
  static constexpr const char* Translation_EquipmentView = "EquipmentView_";

  struct AffixName {
    std::string displayName;
    /// The word that opens an explanation; empty for most affixes.
    std::string explanation;
  };

  /// A stat's value as the player reads it: thousandths as percent, and with "%" where the stat is a percentage.
  static std::string GetDisplayStatTag(std::string_view statTag, float value);
  static AffixName GetDisplayAffixName(std::string_view name, const AffixData& affixData);
  /// The text in the colour of an explained affix family; for any other family, the family's key.
  static std::string GetColorizedString(std::string_view key, std::string_view text);
  /// The affix families whose names open an explanation.
  static std::vector<std::string> DetailedAffixDescTags() { return {CrushingBlow, MaxImpact}; }
};

}  // namespace grimvale
