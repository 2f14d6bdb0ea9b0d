#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace grimvale {

class CombatUnit;

/// Fills the placeholders "{Data(Key:Property)}" of a text from table rows and stats. A missing stat table reads 0.
struct GameDataValue {
  struct Placeholder {
    std::string data, key, property;
  };
  struct Resolved : Placeholder {
    std::string raw, styled;
  };

  static constexpr const char* RegexPattern = R"re(^\{([^{}()]+)\(([^:()]+):([^:()]+)\)\}$)re";
  static constexpr const char* AbilityDataEntry = "AbilityData";
  static constexpr const char* SkillDataEntry = "SkillData";
  static constexpr const char* AffixSaveDataEntry = "AffixSaveData";
  static constexpr const char* GameSpecialValueEntry = "GameSpecialValue";
  static constexpr const char* UniqueEquipmentLevelEntry = "UniqueEquipmentLevel";
  static constexpr const char* CombatUnitEntry = "CombatUnit";
  static constexpr const char* CombatUnitOwnerEntry = "CombatUnitOwner";
  static constexpr const char* ManaDivision = "ManaDivision";
  static constexpr int SimplicityPerMana = 10;

  /// The stats of the player's hero, who puts them here when he is built.
  static inline engine::Ref<CombatUnit> heroUnit;

  /// Throws std::invalid_argument unless the whole text is one placeholder.
  static Placeholder ParseInput(std::string_view input);
  /// Each distinct stretch from a "{" to the next "}" on its line.
  static std::vector<std::string> FindPlaceholders(std::string_view text);
  static Resolved GetAnyDataValue(std::string_view input, CombatUnit* combatUnit, CombatUnit* combatUnitOwner);
  static std::string GetFullTranslatedGameDataValue(std::string translation, CombatUnit* combatUnit, CombatUnit* combatUnitOwner);

  // The raw values. An unknown key or property gives the empty text.
  static std::string GetSkillDataValue(std::string_view key, std::string_view property);
  static std::string GetAbilityDataValue(std::string_view key, std::string_view property);
  static std::string GetAffixSaveDataValue(std::string_view key, std::string_view property);
  static std::string GetGameSpecialValue(std::string_view key, std::string_view property);

  static std::string GetStylizedGameValue(std::string_view dataEntry, std::string_view key, std::string_view property,
                                          const std::string& value);
};

}  // namespace grimvale
