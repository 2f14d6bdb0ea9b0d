/*
 * Checks the cells of all tables by the name of their column. Each table's rows are written back
 * to JSON, and every text that is not empty goes through the rules for its column: enum members,
 * keys, IDs, sprites, templates or lists of them. The rules are functions built by small helpers,
 * so a new column usually takes one more line in ColumnRules. Before its cells, each row is
 * checked for a key or ID that is already taken.
 */
#include "content/tables/TableCheck.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/Icons.h"
#include "game/data/tables/MissionData.h"
#include "game/data/tables/SkillData.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

namespace {

/// Says what is wrong with a cell that is not empty; nothing when it is right.
using Rule = std::function<std::string(const std::string& cell)>;

// Ties one rule to every pairing of the listed tables and columns.
struct ColumnRule {
  /// Lists. No tables means all.
  std::string_view tables, columns;
  Rule rule;
};

// Null when no table has this name. The rules that look up rows then accept every cell, so a
// misspelled table name in a rule turns that rule off without a word.
const Table* TableNamed(std::string_view name) {
  for (const auto& table : GameDataManager::instance->Tables()) {
    if (table->type.name == name) return table.get();
  }
  return nullptr;
}

// The cell must be the name of a member, in the same case.
template <NamedEnum T>
std::string MemberOf(const std::string& cell) {
  return ParseEnum<T>(cell) ? "" : fmt::format("\"{}\" is no {}; mind the case", cell, TypeName(typeid(T)));
}

Rule KeyOf(std::string_view name) {
  // The rule keeps a view of the table's name, not a copy, so the name must outlive it. The string
  // literals in ColumnRules do.
  return [name](const std::string& key) {
    const Table* table = TableNamed(name);
    return !table || table->Find(key) ? "" : fmt::format("{} has no row \"{}\"", name, key);
  };
}

Rule IDOf(std::string_view name) {
  return [name](const std::string& id) {
    const Table* table = TableNamed(name);
    // The text is parsed before it is looked up, so one that is no number gets the same message as
    // an unknown ID.
    return !table || (ParseInt(id) && table->Find(*ParseInt(id))) ? ""
                                                                  : fmt::format("{} has no row with the ID \"{}\"", name, id);
  };
}

Rule SpriteIn(std::string_view folder) {
  return [folder](const std::string& name) {
    return LoadIcon(folder, name) ? "" : fmt::format("there is no sprite \"{}{}\"", folder, name);
  };
}

std::string TemplateName(const std::string& name) {
  return HasTemplate(name) ? "" : fmt::format("there is no template \"{}\"", name);
}

// Checks the separators and then gives each entry to the rule. Without a rule, only the separators
// are checked.
Rule ListOf(Rule entryRule = nullptr) {
  return [entryRule](const std::string& cell) -> std::string {
    for (const std::string& entry : Split(cell, ';')) {
      // In "a; b" the second entry starts with a space, so it differs from its trimmed form and is
      // refused.
      if (entry.empty() || Trim(entry) != entry) return "separate entries by \";\" alone, with none at the end";
      // Stops at the first fault, so a second bad entry shows up only once the first is mended.
      if (std::string fault = entryRule ? entryRule(entry) : ""; !fault.empty()) return fault;
    }
    return {};
  };
}

// Every rule that fits a column is applied, so their order does not matter. ImplicitAffixes in
// UniqueEquipmentData meets two: the general one for lists, and the one that looks up each entry
// in AffixData.
std::vector<ColumnRule> ColumnRules() {
  constexpr std::string_view equipment = "TetrisEquipmentData;UniqueEquipmentData";
  return {
      {"", "CalculationType", MemberOf<CalculationType>},
      {"", "PrefabPath;HitFXPrefab;StatusEffectPrefabPath;DungeonEntrancePrefabPath;StartPointPrefabPath;EndPointPrefabPath",
       TemplateName},
      {"", "Tags;DamageMultiplier;AttackTargets;EquipmentTags;BlockedKeys;ImplicitAffixes;TertrisInfo;EnemyGroup;GetItems",
       ListOf()},
      {"", "URL", [](const std::string&) { return "leave it blank"; }},
      {"AbilityData", "Trigger;EndTrigger", MemberOf<Trigger>},
      {"AbilityData", "Condition;InitCondition", MemberOf<Condition>},
      {"AbilityData", "AbilityFunction;EndFunction", MemberOf<DynamicFunctionType>},
      {"AbilityData", "InitConditionTarget;StartConditionTarget;AbilityTarget", MemberOf<GameActorTarget>},
      {"AbilityData", "StatusEffectPosition", MemberOf<StatusEffectPosition>},
      {"AbilityData;EliteData", "IconPath", SpriteIn("")},
      {"AttackData", "Haptic", MemberOf<HapticType>},
      {"AffixData", "AffixType", MemberOf<AffixType>},
      {"AffixData", "AbilityKey", KeyOf("AbilityData")},
      {"AffixData", "RunewordGroup", KeyOf("RunewordData")},
      {"AffixData", "AddAbilityTarget;AbilityReceiver;StatModifierTarget", MemberOf<GameActorTarget>},
      {equipment, "EquipmentGroup", MemberOf<EquipmentGroup>},
      {equipment, "EquipmentType",
       [](const std::string& type) {
         // A type is right when there is a translation for it: "Ring" needs the term
         // "EquipmentType_Ring".
         return StringExtension::TranslateOr("EquipmentType_" + type).empty() ? "it has no text" : "";
       }},
      {equipment, "EquipmentValueType", MemberOf<EquipmentValueType>},
      {equipment, "IconPath;AlternativeIconPath", SpriteIn(EquipmentData::IconFolder)},
      {"UniqueEquipmentData", "ImplicitAffixes", ListOf(KeyOf("AffixData"))},
      {"UniqueEquipmentData", "SpecificHero", IDOf("HeroData")},
      {"UniqueEquipmentData", "SkillData", KeyOf("SkillData")},
      {"RuneData", "IconPath", SpriteIn("RuneIcons/")},
      {"RunewordData", "Runewords", ListOf(IDOf("RuneData"))},
      {"SkillData", "IconPath", SpriteIn("SkillIcons/")},
      {"SkillData", "AttackData", KeyOf("AttackData")},
      {"SkillData", "ElementalType", MemberOf<ElementalType>},
      {"AreaData", "GameMode", MemberOf<GameMode>},
      {"AreaData", "GameModeCompleteEvent", MemberOf<GameModeCompleteEvent>},
      {"AreaData", "EndPointType", MemberOf<EndPointType>},
      {"AreaData", "BossRoomType", MemberOf<BossRoomType>},
      {"AreaData", "PreviousAreaData;NextAreaData;DungeonEntrances", KeyOf("AreaData")},
      {"AreaData", "DropItemsData", KeyOf("DropItemsData")},
      {"AreaData", "BossPool", KeyOf("CharacterData")},
      {"AreaData", "Prerequisites", ListOf(IDOf("AreaData"))},
      {"AreaData", "AreaIconPath", SpriteIn("StageIcons/")},
      {"EnemyGroupData", "Areas", ListOf(KeyOf("AreaData"))},
      {"UpgradeData", "IconPath", SpriteIn("SkillTreeIcons/")},
      {"MissionData", "IconPath", SpriteIn("DailyMissionIcons/")},
      {"MissionData", "MissionObjective", MemberOf<MissionObjective>},
      {"MissionData", "RewardType", MemberOf<ItemType>},
      {"MissionData", "GetItemsData", KeyOf("GetItemsData")},
      {"BattlePassRewardsData", "FreeReward;PremiumReward", KeyOf("GetItemsData")},
      {"BattlePassRewardsData", "FreeRewardItemType;PremiumRewardItemType", MemberOf<ItemType>},
      {"BattlePassRewardsData", "FreeItemPrefabPath;PremiumItemPrefabPath", TemplateName},
  };
}

/// A later row with the same key or id could never be found.
void CheckIdentity(const Table& table, const IGameData& row) {
  // The tables in which rows are looked up by ID. In the others an ID may repeat, but every row
  // needs a key.
  const bool foundByID =
      IsOneOf(table.type.name, {"CharacterData", "TetrisEquipmentData", "UniqueEquipmentData", "RuneData", "RunewordData",
                                "HeroData", "AreaData", "UpgradeData", "BattlePassRewardsData", "MissionData", "EliteData"});
  // If two rows have the ID 7, the look-up returns the first. The second is then not the row
  // found, and its error names the place of the first.
  if (foundByID) Expect(table.Find(row.ID) == &row, row, "ID", "it is taken at " + table.Find(row.ID)->place);
  // Ends here for an empty key, so rows known only by their ID are not compared with each other by
  // key.
  if (row.Key.empty()) return Expect(foundByID, row, "Key", "the row cannot be found without one");
  // Several rows of AbilityData may share a key, as together they make up one ability.
  if (table.type.name != "AbilityData")
    Expect(table.Find(row.Key) == &row, row, "Key", "it is taken at " + table.Find(row.Key)->place);
}

}  // namespace

/// Names, lists, keys, templates and sprites: what is wrong with a cell whatever its table.
CONTENT_CHECK(TableCells) {
  for (const auto& table : GameDataManager::instance->Tables()) {
    for (const std::string& cell : table->UnknownCells()) LogError("{}: {} has no such column", cell, table->type.name);
    std::vector<ColumnRule> rules = ColumnRules();
    // Drops the rules for other tables once per table, so the loops below only have to compare
    // columns.
    std::erase_if(rules, [&](const ColumnRule& rule) { return !rule.tables.empty() && !ListHas(rule.tables, table->type.name); });
    for (const auto& row : table->Rows()) {
      CheckIdentity(*table, *row);
      // Writing the row back gives each cell with its column's name, so one loop serves every type
      // of row.
      const Json cells = table->type.write(*row);
      for (const auto& [column, cell] : cells.Members()) {
        // Empty cells and those that are not text are skipped. Whether a cell may be empty is not
        // decided here.
        if (!cell.IsString() || cell.AsString().empty()) continue;
        for (const ColumnRule& rule : rules) {
          const std::string fault = ListHas(rule.columns, column) ? rule.rule(cell.AsString()) : "";
          Expect(fault.empty(), *row, column, fault);
        }
      }
    }
  }
}

}  // namespace grimvale
