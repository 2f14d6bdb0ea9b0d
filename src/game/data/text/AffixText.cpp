/*
 * Writes the description of an affix, either as a kind with its range or as rolled on an item.
 * GetAffixDesc translates a template, fills in name and number, and then resolves the remaining
 * placeholders. A rolled affix goes through FillRolled, which puts in the roll's own value;
 * otherwise GameDataValue fills and styles them.
 */
#include "game/data/tables/AffixData.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/text/GameDataValue.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

using namespace engine;

namespace {

std::string Grey(std::string_view text) { return StringExtension::ColorChanged(text, StringExtension::Grey); }
std::string Yellow(std::string_view text) { return StringExtension::ColorChanged(text, StringExtension::Yellow); }
std::string Small(std::string_view text) { return StringExtension::SizeChange(text, 30); }

std::string RolledText(const AffixData& affix, const AffixSave& roll) {
  return std::to_string(affix.GetRolledMinMaxValue(roll)) + affix.Suffix;
}

std::string TierMark(const AffixData& affix, const AffixSave* roll) {
  // Tiers are shown from 1, so a TierRequirement of 0 reads "T1".
  const std::string tier = Grey(Small(fmt::format("T{}", affix.TierRequirement + 1)));
  return roll ? Grey(tier + " " + Small(fmt::format("({}%)", roll->rolledValue))) : tier;
}

std::string FillRolled(std::string text, const AffixData& affix, const AffixSave& roll, CombatUnit& piece) {
  for (const std::string& placeholder : GameDataValue::FindPlaceholders(text)) {
    // The raw value is used because the styled one was made before the roll replaced it here.
    GameDataValue::Resolved value = GameDataValue::GetAnyDataValue(placeholder, &piece, GameDataValue::heroUnit);
    if (value.data == GameDataValue::AffixSaveDataEntry) value.raw = RolledText(affix, roll);
    // The item's own stats are blanked in a rolled text, while other kinds of data keep their
    // looked-up value.
    if (value.data == GameDataValue::CombatUnitEntry) value.raw.clear();
    text = ReplaceAll(text, placeholder, Yellow(value.raw));
  }
  return text;
}

}  // namespace

std::string AffixData::GetAffixRangeString(std::string_view statTag, int min, int max) {
  // Both ends are formatted as the stat is: CriticalChance from 55 to 125 reads "(5.5%-12.5%)".
  const auto shown = [&](int value) { return StringConst::GetDisplayStatTag(statTag, static_cast<float>(value)); };
  return Grey(Small(fmt::format("({}-{})", shown(min), shown(max))));
}

AffixDescription AffixData::GetAffixDesc(std::string_view key, const EquipmentData* equipmentData,
                                         const EquipmentSaveData* equipmentSaveData, const AffixSave* affixSave,
                                         bool showDetails) {
  const AffixData* affix = FindRow<AffixData>(key);
  // An item may carry a key whose row is gone or switched off; it gets a red notice and no
  // details.
  if (!affix || !affix->Available) {
    return {StringExtension::ColorChanged(fmt::format("{} no longer exists in Ability Data.", key), StringExtension::Red)};
  }
  AffixDescription description;
  std::string& text = description.text;
  const std::string stem = AffixTranslationCat + affix->AffixKey;
  text = (showDetails ? TierMark(*affix, affixSave) : "") + " " + StringExtension::Translate(stem + "_Desc");

  const auto [name, explanation] = StringConst::GetDisplayAffixName(StringExtension::Translate(stem + "_Name"), *affix);
  if (std::ranges::count(StringConst::DetailedAffixDescTags(), affix->AffixKey) > 0)
    description.details[affix->AffixKey] = explanation;
  const std::string range = GetAffixRangeString(affix->StatTag, affix->MinValue, affix->MaxValue);
  // This comes before the placeholders are resolved, since ParseInput throws on any pair of braces
  // left that is not in its form.
  text = StringExtension::Format(text, {name, affixSave ? Yellow(RolledText(*affix, *affixSave)) : range});

  CombatUnit piece;
  // Without an item the unit stays as constructed, and stats of the piece are read from that.
  if (equipmentSaveData) EquipmentSaveData::GetBuffedEquipmentDummyCombatUnit(equipmentSaveData, equipmentData, piece);
  if (affixSave) {
    // The range is added only here, because an unrolled text already shows it in place of the
    // number.
    text = FillRolled(text, *affix, *affixSave, piece) + (showDetails ? range : "");
  } else {
    LogInfo("GETTING STRING HERE.");
    text = GameDataValue::GetFullTranslatedGameDataValue(text, &piece, GameDataValue::heroUnit);
  }
  return description;
}

}  // namespace grimvale
