/*
 * Decides how stats and affixes look in text: which numbers take a percent sign, which are scaled
 * first, and which color an affix name gets. The two tables at the top drive this, one keyed by
 * stat tag and the other by AffixKey. GetDisplayAffixName chooses by affix type first and by
 * family second, and leaves a name plain when neither has a style.
 */
#include "game/data/text/StringConst.h"

#include "engine/core/Log.h"
#include "game/data/tables/AffixData.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

// clang-format off
constexpr std::string_view kPercentageStats[] = {
    "Acrobat", "AttackSpeed", "BattleStance", "BerserkerUltimate", "BlockChance", "Brawler", "CriticalChance", "CriticalDamage",
    "CrushingBlow", "DamageReduction", "DeathDefiance", "DodgeChance", "DruidUltimate", "Duelist", "EliteDamage",
    "EnergyShield", "ExecutionThreshold", "FireDamage", "GoldFind", "GunslingerUltimate", "IceDamage", "IceMageUltimate",
    "KillingSpree", "LightningDamage", "MagicWeaponDamage", "ManaGeneration", "MaxDamage", "MeleeWeaponDamage", "MinDamage",
    "MovementSpeed", "MovementSpeedBoost", "PhysicalDamage", "PickPocket", "PierceChance", "RangeWeaponDamage", "Simplicity",
    "SkillDamage", "SpellDamage", "UltimateDamage", "WeaponDamage"};
// clang-format on

constexpr std::pair<Symbol, const char*> kFamilyColors[] = {
    {StringConst::PhysicalDamage, StringExtension::PhysicalDamageColor},
    {StringConst::FireDamage, StringExtension::FireDamageColor},
    {StringConst::LightningDamage, StringExtension::LightningDamageColor},
    {StringConst::IceDamage, StringExtension::IceDamageColor},
    {StringConst::EliteDamage, StringExtension::EliteDamageColor},
    {StringConst::SkillDamage, StringExtension::LightBlue},
    {StringConst::SpellDamage, StringExtension::LightBlue},
    {StringConst::GunslingerUltimate, StringExtension::SkillNameColor},
    {StringConst::DruidUltimate, StringExtension::SkillNameColor},
    {StringConst::IceMageUltimate, StringExtension::SkillNameColor},
    {StringConst::BerserkerUltimate, StringExtension::SkillNameColor},
};

}  // namespace

std::string StringConst::GetDisplayStatTag(std::string_view statTag, float value) {
  engine::LogInfo("GET DISPLAY STAT TAG: {} WITH VALUE: {}", statTag, value);
  // These two are held in tenths of a percent, so 125 is shown as "12.5%". Both must also be in
  // kPercentageStats to get their sign.
  const bool inThousandths = CriticalChance == statTag || DodgeChance == statTag;
  std::string text = inThousandths ? StringExtension::FixedPoint(value / 10.f, 1) : fmt::format("{}", value);
  // The tag must match an entry exactly; other stats are returned as a bare number.
  if (std::ranges::find(kPercentageStats, statTag) == std::end(kPercentageStats)) return text;
  engine::LogInfo("ADDING PERCENTAGE TO: {}", statTag);
  return text + "%";
}

// Returns the name as it is to be shown, with an explanation that GetAffixDesc may store as a
// detail. Spell names are bracketed and light blue, and leave the explanation empty.
StringConst::AffixName StringConst::GetDisplayAffixName(std::string_view name, const AffixData& affixData) {
  const std::string bracketed = fmt::format("[{}]", name);
  const AffixType type = affixData.GetAffixType();
  if (type == AffixType::Spell) return {StringExtension::ColorChanged(bracketed, StringExtension::LightBlue)};
  if (type == AffixType::Stat) {
    const std::string_view family = affixData.AffixKey;
    // These two families are bracketed and are the only ones to fill the explanation, with the
    // bracketed name in no color. They are tested before the color table, which does not hold
    // them.
    if (CrushingBlow == family || MaxImpact == family) return {GetColorizedString(family, bracketed), bracketed};
    for (const auto& [colored, color] : kFamilyColors) {
      // Families in the table are colored without brackets.
      if (colored == family) return {StringExtension::ColorChanged(name, color)};
    }
  }
  return {std::string(name)};
}

std::string StringConst::GetColorizedString(std::string_view key, std::string_view text) {
  if (CrushingBlow == key) return StringExtension::ColorChanged(text, StringExtension::OrangeRed);
  if (MaxImpact == key) return StringExtension::ColorChanged(text, StringExtension::White);
  return std::string(key);
}

}  // namespace grimvale
