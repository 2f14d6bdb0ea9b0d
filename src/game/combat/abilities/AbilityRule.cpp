/*
 * Converts one ability row into the typed form that the ability code reads. The constructor
 * resolves triggers, targets, conditions and functions at once, then sorts the Value cell into a
 * literal, a reference to another source, or Malformed. AbilityManager::GetAbilityValue later
 * switches on that result.
 */
#include "game/combat/abilities/AbilityRule.h"

#include "game/combat/abilities/AbilityManager.h"
#include "game/data/tables/Cells.h"
#include "game/data/text/GameDataValue.h"

namespace grimvale {
namespace {

AbilityRule::ValueSource SourceNamed(std::string_view name) {
  using enum AbilityRule::ValueSource;
  if (name == AbilityManager::CombatUnit) return CombatUnit;
  if (name == AbilityManager::CombatUnitOwner) return CombatUnitOwner;
  if (name == AbilityManager::MissingHealthRatio) return MissingHealthRatio;
  if (name == GameDataValue::GameSpecialValueEntry) return GameSpecialValue;
  // Any other name counts as a Literal. The constructor has not set literalValue on that path, so
  // such a rule is worth 0.
  return name == GameDataValue::AffixSaveDataEntry ? AffixSaveData : Literal;
}

}  // namespace

// Members are initialised in the order the struct declares them, and number is parsed from
// argument, so argument must stay declared before number.
AbilityRule::AbilityRule(const AbilityData& row)
    : row(row),
      key(row.Key),
      statTag(row.StatTag),
      startTrigger(row.GetStartTrigger()),
      endTrigger(row.GetEndTrigger()),
      target(AbilityData::GetGameActorType(row.AbilityTarget)),
      startConditionTarget(AbilityData::GetGameActorType(row.StartConditionTarget)),
      initConditionTarget(AbilityData::GetGameActorType(row.InitConditionTarget)),
      condition(AbilityData::GetCondition(row.Condition)),
      initCondition(AbilityData::GetCondition(row.InitCondition)),
      argument(AbilityData::GetConditionValue(row.ConditionValue)),
      initArgument(AbilityData::GetConditionValue(row.InitConditionValue)),
      number(ParseFloat(argument.value)),
      function(AbilityData::GetDynamicFunctionType(row.AbilityFunction)),
      endFunction(AbilityData::GetDynamicFunctionType(row.EndFunction)) {
  if (condition == Condition::RollAgainstStats) rolledStat = Symbol(argument.value);
  // "15" gives the literal 15 and a blank cell gives 0; both return before the reference parser,
  // which is left for text such as a named source.
  if (const std::optional<int> literal = ParseInt(row.Value); literal || IsBlank(row.Value)) {
    literalValue = literal.value_or(0);
    return;
  }
  try {
    const GameDataValue::Placeholder reference = GameDataValue::ParseInput(row.Value);
    valueSource = SourceNamed(reference.data);
    valueKey = Symbol(reference.key);
    valueProperty = Symbol(reference.property);
  } catch (const std::invalid_argument&) {
    // One bad row must not keep the rest of the table from loading; it fails when its value is asked for.
    valueSource = ValueSource::Malformed;
  }
}

}  // namespace grimvale
