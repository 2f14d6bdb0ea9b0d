/*
 * Turns data rows, saved pieces and final stat values into the numbers for damage, defence,
 * timing, experience, drops and prices. The functions keep no state of their own, though the drop
 * tier draws from the random generator and the shop label depends on the player's gold. Percent
 * stats enter as factors, and damage is rounded up only at the end of its chain. Shop and selling
 * prices both start from PriceOf, so a change there moves both.
 */
#include "game/data/formulas/GameValue.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/SkillData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

using namespace engine;

namespace {

// Level 0 gives 1 and level 5 gives 1.5.
float LevelFactor(int level) { return 1.f + 0.1f * static_cast<float>(level); }

float PercentFactor(CombatUnit& unit, Symbol stat) { return 1.f + static_cast<float>(unit.Final(stat)) / 100.f; }

int PriceOf(const TetrisEquipmentSaveData& save) {
  const TetrisEquipmentData* data = save.GetData();
  if (!data) return 0;
  constexpr std::array perCell{1000, 1500, 8000, 15000};
  // A rarity outside the table is priced at 100 a cell instead of reading past its end.
  const int base = save.rarity >= 0 && save.rarity < std::ssize(perCell) ? perCell[save.rarity] : 100;
  // Four cells of rarity 1 at tier 1 cost 4 * 1500 * 2 * 0.5 = 6000.
  return ToInt(static_cast<float>(std::ssize(data->GetCoordinateDatas()) * base * (int64_t{save.tier} + 1)) * 0.5f);
}

}  // namespace

CalculationType GameValue::GetCalculationType(std::string_view text) {
  return text.empty() ? CalculationType::Additive : RequiredEnumCell<CalculationType>(text);
}

GameValue::DamageRange GameValue::GetMinMaxDamage(const EquipmentData& data, const EquipmentSaveData& save,
                                                  CombatUnit& equipment) {
  // Each end of the range is raised by its own stat, then by WeaponDamage and the piece's level. A
  // value of 10 with both stats at 50 and level 5 gives 15, 22.5 and 33.75, which rounds up to 34.
  const auto end = [&](Symbol stat, int value) {
    const float raised = PercentFactor(equipment, stat) * static_cast<float>(value);
    return CeilToInt(LevelFactor(save.level) * (PercentFactor(equipment, StringConst::WeaponDamage) * raised));
  };
  return {end(StringConst::MinDamage, data.MinValue), end(StringConst::MaxDamage, data.MaxValue)};
}

GameValue::DamageRange GameValue::GetUltimateBaseDamage(const EquipmentData& data, CombatUnit& equipment, int heroLevel) {
  const auto end = [&](int value) {
    return CeilToInt(LevelFactor(heroLevel) * static_cast<float>(value) * PercentFactor(equipment, StringConst::UltimateDamage));
  };
  return {end(data.MinValue), end(data.MaxValue)};
}

GameValue::DamageRange GameValue::GetSkillBaseDamage(const SkillData& skill) {
  const auto [min, max] = skill.GetDamage();
  return {CeilToInt(min), CeilToInt(max)};
}

float GameValue::CriticalDamage(CombatUnit& unit) {
  // The stat adds to a base of double damage: 0 gives 2 and 50 gives 2.5.
  return 2.f + static_cast<float>(unit.Final(StringConst::CriticalDamage)) / 100.f;
}

float GameValue::GetAttributeScalingDamangeMultiplier(CombatUnit& unit, const EquipmentData& data) {
  float multiplier = 1.f;
  for (const AttributeScaling& scaling : data.GetAttributeScalings()) {
    // Scalings compound. A rate of 1 on a stat of 50 gives 1.5, and two such scalings give 2.25.
    multiplier *=
        1.f + static_cast<float>(scaling.conversionRate) / 100.f * static_cast<float>(unit.Final(scaling.scalingStatTag));
  }
  return multiplier;
}

int GameValue::GetEquipmentDefence(const EquipmentData& data, const EquipmentSaveData& save, int heroLevel) {
  const auto atLevel = [&](int level) { return CeilToInt(LevelFactor(level) * static_cast<float>(data.MinValue)); };
  if (dynamic_cast<const UniqueEquipmentData*>(&data)) return atLevel(heroLevel);
  // Equipment that is neither unique nor a grid piece does not grow with level and keeps its
  // MinValue.
  return dynamic_cast<const TetrisEquipmentData*>(&data) ? atLevel(save.level) : data.MinValue;
}

bool GameValue::CheckAttributeRequirement(CombatUnit& unit, std::string_view attribute, int requirement) {
  return unit.Final(Symbol(attribute)) >= requirement;
}

float GameValue::GetEquipmentCooldown(const EquipmentSaveData& save) {
  const TetrisEquipmentData* data = FindRow<TetrisEquipmentData>(save.id);
  if (!data) return 0.f;
  float seconds = data->GetEquipmentCooldown();
  for (const AffixSave& saved : save.SavedAffixes) {
    const AffixData* affix = FindRow<AffixData>(saved.Key);
    // Each matching affix divides what the previous ones left: a roll of 25 turns 2 seconds into
    // 1.6. The floor of 0.01 keeps the divisor positive for rolls of -100 or below.
    if (affix && StringConst::AttackSpeed == affix->AffixKey)
      seconds /= std::max(0.01f, 1.f + affix->GetRolledValue(saved) / 100.f);
  }
  return seconds;
}

float GameValue::GetCombinedEquipmentCooldown(const std::vector<const EquipmentSaveData*>& weapons) {
  if (weapons.empty()) return 0.f;
  float sum = 0.f;
  for (const EquipmentSaveData* weapon : weapons) sum += GetEquipmentCooldown(*weapon);
  const auto count = static_cast<float>(weapons.size());
  // The mean is shortened by a fifth more for each weapon held. Weapons of 2 and 1 seconds average
  // 1.5, and 1.5 / 1.4 is about 1.07; a single weapon is already divided by 1.2.
  return sum / count * (1.f / (count * 20.f / 100.f + 1.f));
}

float GameValue::GetDuration(CombatUnit* abilityOwner, CombatUnit* itsOwner, std::string_view durationEntry) {
  const auto separators = std::ranges::count(durationEntry, ';');
  const size_t split = durationEntry.find(';');
  // Without a separator, split is npos and substr takes the whole entry.
  const std::optional<float> milliseconds = ParseFloat(durationEntry.substr(0, split));
  // An unreadable number or a second separator makes the duration 0.
  if (!milliseconds || separators > 1) return 0.f;
  if (separators == 0) return *milliseconds / 1000.f;
  const Symbol stat(Trim(durationEntry.substr(split + 1)));
  // The stat counts in milliseconds too: 1500 with 500 from one table and none from the other
  // gives 2 seconds.
  return (*milliseconds + static_cast<float>(FinalOrZero(abilityOwner, stat)) + static_cast<float>(FinalOrZero(itsOwner, stat))) /
         1000.f;
}

int GameValue::GetLevelUpExperienceNeed(int level) {
  level = std::clamp(level, 1, 100);
  // The two slopes meet at level 20, where both give 2190. Level 1 needs 100, and levels outside 1
  // to 100 count as the nearer bound.
  return level <= 20 ? ToInt((100 * level - 100) * 1.1 + 100) : 2190 + ToInt((level - 20) * 438 * 1.05);
}

int GameValue::GetTetrisEquipmentTierViaDrop(int currentTier, int currentAct) {
  constexpr std::array chanceByAct{0.1f, 0.25f, 0.5f, 0.75f};
  if (currentTier == 1 && currentAct >= 0 && currentAct < std::ssize(chanceByAct))
    return Rng().Value() <= chanceByAct[currentAct];
  // From act 3 on, a tier 0 piece has a 5 percent chance to become tier 1.
  return currentTier == 0 && currentAct >= 3 && Rng().Value() <= 0.05f;
}

GameValue::ShopPrice GameValue::GetShopEquipmentPrice(const TetrisEquipmentSaveData& save) {
  const int price = PriceOf(save);
  std::string amount = StringExtension::SmallAbbreviate(std::to_string(price), 1);
  // Affordability is tested while the label is built, so a label kept after the gold changes can
  // show the wrong colour.
  if (!CurrencySaveData::CanAfford(CurrencyType::Gold, price))
    amount = StringExtension::ColorChanged(amount, StringExtension::Red);
  return {price, StringConst::GoldIcon + amount};
}

int GameValue::GetSellEquipmentPrice(const TetrisEquipmentSaveData& save) {
  // A fifth of the shop price, rounded up: 6000 sells for 1200.
  return CeilToInt(static_cast<float>(PriceOf(save)) / 5.f);
}

}  // namespace grimvale
