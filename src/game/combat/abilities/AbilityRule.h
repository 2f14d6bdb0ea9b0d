#pragma once

#include <optional>

#include "game/data/stats/Symbol.h"
#include "game/data/tables/AbilityData.h"

namespace grimvale {

/// An ability row with its text cells read once, so that firing it parses nothing.
struct AbilityRule {
  enum class ValueSource { Literal, CombatUnit, CombatUnitOwner, GameSpecialValue, MissingHealthRatio, AffixSaveData, Malformed };

  explicit AbilityRule(const AbilityData& row);

  const AbilityData& row;
  Symbol key, statTag;
  Trigger startTrigger, endTrigger;
  GameActorTarget target, startConditionTarget, initConditionTarget;
  Condition condition, initCondition;
  ConditionArgument argument, initArgument;
  /// The condition's argument as a number, and as a stat, for the conditions that read one.
  std::optional<float> number;
  Symbol rolledStat;
  DynamicFunctionType function, endFunction;

  ValueSource valueSource = ValueSource::Literal;
  int literalValue = 0;
  Symbol valueKey, valueProperty;
};

}  // namespace grimvale
