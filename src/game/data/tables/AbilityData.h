#pragma once

#include "game/data/tables/AbilityEnums.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

/// A condition's argument, without the "!" that negates it.
struct ConditionArgument {
  bool negated = false;
  std::string value;
};

/// One rule of an ability: when it starts, what it tests, what it does and how it ends. Rows that share a key are one ability.
struct AbilityData : IGameData {
  static void Describe(engine::Schema<AbilityData>& schema);

  // Names are matched in their exact case; anything else reads as None.
  static GameActorTarget GetGameActorType(std::string_view name);
  static grimvale::Condition GetCondition(std::string_view name);
  static DynamicFunctionType GetDynamicFunctionType(std::string_view name);
  grimvale::Trigger GetStartTrigger() const;
  grimvale::Trigger GetEndTrigger() const;
  grimvale::StatusEffectPosition GetStatusEffectPosition() const;

  static ConditionArgument GetConditionValue(std::string_view input);
  const engine::Sprite* GetIcon() const;
  int GetProgressNeedByLevel(int level) const { return level * 100; }

  /// Whether the hero's panel shows a card for it.
  bool ShowBuffView = false;
  /// The card's sprite, with its folder.
  std::string IconPath;
  /// Bosses refuse an ability whose first row has this.
  bool IsControlImpairing = false;
  /// A Condition tested before the ability is given: GameActorHasAbility or RollAgainstStats.
  std::string InitCondition;
  /// Its argument; a leading "!" negates it.
  std::string InitConditionValue;
  /// The GameActorTarget it is tested on: AbilityGiver or AbilityReceiver.
  std::string InitConditionTarget;
  /// Whether giving it again restarts its timer.
  bool RefreshTimerOnStack = false;
  /// The Trigger that starts it.
  std::string Trigger;
  /// The GameActorTarget that `Condition` is tested on.
  std::string StartConditionTarget;
  /// The Condition tested when the trigger fires; blank for none.
  std::string Condition;
  /// Its argument; a leading "!" negates it.
  std::string ConditionValue;
  /// Whether all the giver's rows of this key must pass their conditions.
  bool RequireAllConditions = false;
  /// Whether acting runs all the giver's rows of this key.
  bool DoAllFunctions = false;
  /// The GameActorTarget that the effect goes to.
  std::string AbilityTarget;
  /// The DynamicFunctionType run when it acts, and its argument.
  std::string AbilityFunction;
  std::string AbilityFunctionValue;
  /// The Trigger that ends it.
  std::string EndTrigger;
  /// The DynamicFunctionType run when it ends, and its argument.
  std::string EndFunction;
  std::string EndFunctionValue;
  /// Whether acting restarts its timer.
  bool RefreshTimerOnDoAbility = false;
  /// Logs what it tests.
  bool IsDebug = false;
  /// Milliseconds, optionally followed by ";" and a stat that adds to them. Above 0 makes it timed.
  std::string Duration;
  /// How many stacks it can hold.
  int MaxStack = 0;
  /// Unused.
  int TickInterval = 0;
  /// The CalculationType of its stat modifier; blank is Additive.
  std::string CalculationType;
  /// Unused.
  std::string TextColor;
  /// A whole number, or one placeholder such as "{CombatUnit(Armor:Value)}".
  std::string Value;
  /// Follows the value on the card.
  std::string ValueSuffix;
  /// Follows the value in descriptions.
  std::string Suffix;
  /// The stat that its modifier changes.
  std::string StatTag;
  /// The template shown on the receiver.
  std::string StatusEffectPrefabPath;
  /// The StatusEffectPosition of that template.
  std::string StatusEffectPosition;
};

}  // namespace grimvale
