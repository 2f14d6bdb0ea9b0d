/*
 * Turns placeholders such as "{AbilityData(Burn:Duration)}" into values and styled text.
 * FindPlaceholders collects them, ParseInput splits each into data, key and property, and
 * GetAnyDataValue picks the source by data. GetStylizedGameValue then adds color, size or a unit.
 * The hero's stats come from the shared `heroUnit`, both for special values and where callers pass
 * it as owner.
 */
#include "game/data/text/GameDataValue.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/SkillData.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

using namespace engine;

namespace {

std::string Emphasized(std::string_view text, const char* color) {
  return StringExtension::SizeChange(StringExtension::ColorChanged(text, color), 40);
}

/// Takes a part that is not empty and ends at `end` off the front of a text. The part may hold none of `forbidden`.
std::optional<std::string> TakePart(std::string_view& text, char end, std::string_view forbidden) {
  // The first forbidden character must be `end`, so `end` has to be among `forbidden` too. On
  // failure the text is left as it was.
  const size_t stop = text.find_first_of(forbidden);
  if (stop == 0 || stop == text.npos || text[stop] != end) return std::nullopt;
  // A part of blanks alone becomes empty here and is refused by ParseInput.
  std::string part(Trim(text.substr(0, stop)));
  text.remove_prefix(stop + 1);
  return part;
}

std::string StatValue(CombatUnit* unit, const std::string& tag) {
  const int value = FinalOrZero(unit, Symbol(tag));
  LogInfo("{}: {}", tag, value);
  return std::to_string(value);
}

}  // namespace

GameDataValue::Placeholder GameDataValue::ParseInput(std::string_view input) {
  if (IsBlank(input)) LogError("Input Is Null");
  // Read by hand, as RegexPattern says, because ability values are parsed in the middle of fights.
  std::string_view rest = input.starts_with('{') ? input.substr(1) : "";
  // The parts are taken in order, each from what the last one left. "{AbilityData(Burn:Duration)}"
  // gives "AbilityData", "Burn" and "Duration", and leaves "}". Anything else left over means that
  // text follows the placeholder.
  const auto data = TakePart(rest, '(', "{}()"), key = TakePart(rest, ':', ":()"), property = TakePart(rest, ')', ":()");
  if (!data || !key || !property || rest != "}") {
    throw std::invalid_argument(fmt::format("Input is:{}must be in the format of {{Data(Key:Property)}}", input));
  }
  if (data->empty() || key->empty() || property->empty()) throw std::invalid_argument("Data, Key, or Property cannot be empty");
  return {*data, *key, *property};
}

std::vector<std::string> GameDataValue::FindPlaceholders(std::string_view text) {
  std::vector<std::string> found;
  for (size_t open = text.find('{'); open != text.npos;) {
    // A line break ends the search for this brace, and the scan goes on at the next "{". In
    // "{a{b}" the match is the whole text, as an inner "{" does not start anew.
    const size_t close = text.find_first_of("}\n", open);
    if (close == text.npos) break;
    const std::string_view match = text.substr(open, close - open + 1);
    if (match.ends_with('}') && std::ranges::find(found, match) == found.end()) found.emplace_back(match);
    open = text.find('{', close);
  }
  return found;
}

GameDataValue::Resolved GameDataValue::GetAnyDataValue(std::string_view input, CombatUnit* combatUnit,
                                                       CombatUnit* combatUnitOwner) {
  const auto [data, key, property] = ParseInput(input);
  std::string raw;
  // Data that matches no branch leaves `raw` empty without an error.
  if (data == AbilityDataEntry) raw = GetAbilityDataValue(key, property);
  if (data == SkillDataEntry) raw = GetSkillDataValue(key, property);
  if (data == AffixSaveDataEntry) raw = GetAffixSaveDataValue(key, property);
  if (data == GameSpecialValueEntry) raw = GetGameSpecialValue(key, property);
  // For stats the key is the stat's tag; the property only decides the styling.
  if (data == CombatUnitEntry) raw = StatValue(combatUnit, key);
  if (data == CombatUnitOwnerEntry) raw = StatValue(combatUnitOwner, key);
  return {{data, key, property}, raw, GetStylizedGameValue(data, key, property, raw)};
}

std::string GameDataValue::GetFullTranslatedGameDataValue(std::string translation, CombatUnit* combatUnit,
                                                          CombatUnit* combatUnitOwner) {
  // The list is taken once from the original text. Each distinct placeholder is resolved once and
  // ReplaceAll covers its repeats. A malformed one makes ParseInput throw out of this function.
  for (const std::string& placeholder : FindPlaceholders(translation)) {
    LogInfo("MATCHED SPECIAL VALUE: {}", placeholder);
    translation = ReplaceAll(translation, placeholder, GetAnyDataValue(placeholder, combatUnit, combatUnitOwner).styled);
  }
  return translation;
}

std::string GameDataValue::GetSkillDataValue(std::string_view key, std::string_view property) {
  const SkillData* skill = FindRow<SkillData>(key);
  if (!skill) {
    LogError("SkillData: {}No Longer Exits.", key);
    return {};
  }
  if (property == StringConst::Name) {
    // A missing translation shows up in the text as a notice naming the entry.
    const std::string name = StringExtension::TranslateOr(fmt::format("Skills/{}_Name", key),
                                                          fmt::format("MISSING TRANSLATION AT SKILLS/{}_NAME", key));
    return StringExtension::ColorChanged(StringExtension::SizeChange("[" + name + "]", 40), StringExtension::LightBlue);
  }
  if (StringConst::Damage == property) {
    const auto [min, max] = GameValue::GetSkillBaseDamage(*skill);
    return skill->GetElementValueString(fmt::format("[{}% - {}%]", min, max));
  }
  return {};
}

std::string GameDataValue::GetAbilityDataValue(std::string_view key, std::string_view property) {
  const AbilityData* ability = FindRow<AbilityData>(key);
  if (!ability) return {};
  // Only the first entry before a ";" counts, in whole seconds: "2500;4000" gives 2500 / 1000 = 2.
  // Text that is no number gives 0.
  if (property == StringConst::Duration) return std::to_string(ParseInt(Split(ability->Duration, ';')[0]).value_or(0) / 1000);
  if (property == StringConst::MaxStack) return std::to_string(ability->MaxStack);
  if (property == StringConst::Value) {
    const std::optional<int> number = ParseInt(ability->Value);
    // A Value that is not a single whole number is shown as written in the table.
    return number ? std::to_string(*number) : ability->Value;
  }
  return property == StringConst::Key ? ability->Key : "";
}

std::string GameDataValue::GetAffixSaveDataValue(std::string_view key, std::string_view) {
  // Without a roll there is only the range to show, whatever the property; AffixText puts the
  // rolled number in its place.
  if (const AffixData* affix = FindRow<AffixData>(key)) return fmt::format("[{}-{}]", affix->MinValue, affix->MaxValue);
  LogError("AffixData: {}No Longer Exits.", key);
  return {};
}

std::string GameDataValue::GetGameSpecialValue(std::string_view key, std::string_view property) {
  if (StringConst::Simplicity != key) return {};
  if (property == ManaDivision) return std::to_string(SimplicityPerMana);
  if (property != StringConst::Value) return {};
  // The division comes first, so only full steps of mana count: 57 mana and 3 Simplicity give 57 /
  // 10 * 3 = 15.
  return std::to_string(FinalOrZero(heroUnit, StringConst::Mana) / SimplicityPerMana *
                        FinalOrZero(heroUnit, StringConst::Simplicity));
}

std::string GameDataValue::GetStylizedGameValue(std::string_view dataEntry, std::string_view key, std::string_view property,
                                                const std::string& value) {
  // Affix values are handled before the property is looked at, so they get the row's suffix and
  // the smaller yellow style even for Value.
  if (dataEntry == AffixSaveDataEntry) {
    const AffixData* affix = FindRow<AffixData>(key);
    return StringExtension::ColorChanged(affix ? value + affix->Suffix : value, StringExtension::Yellow);
  }
  if (property == StringConst::Duration) return Emphasized(value + "s", StringExtension::LightBlue);
  // Other properties, such as MaxStack or a skill's Name, pass unchanged; the name was already
  // colored and sized by GetSkillDataValue.
  if (property != StringConst::Value && property != StringConst::TraitValue) return value;
  const std::string styled = Emphasized(value, StringExtension::Yellow);
  if (property == StringConst::Value) LogInfo("STYLIZED VALUE: {}", styled);
  return styled;
}

}  // namespace grimvale
