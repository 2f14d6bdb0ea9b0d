/*
 * Tests an ability's condition. CheckConditionTrigger decides whose rows must pass, PassCondition
 * applies the negation and TestCondition does the test. A test can change the ability: a distance
 * condition advances its count, and an actor count stores those it found.
 */
#include <algorithm>

#include "game/combat/abilities/Ability.h"
#include "game/combat/abilities/DynamicFunctions.h"
#include "game/combat/actors/GameActor.h"
#include "game/data/tables/AttackData.h"

namespace grimvale {

bool Ability::CheckConditionTrigger(GameActor* checkTarget) {
  if (!abilityData->RequireAllConditions) return PassCondition(checkTarget);
  const AbilityList* group = abilityGiver ? abilityGiver->GetNestedAbility(rule->key) : nullptr;
  // Stops at the first row that fails, so the rows after it are not tested and their distance does
  // not advance. Without a giver or a group the check passes.
  return !group || std::ranges::all_of(*group, [&](const auto& ability) { return ability->PassCondition(checkTarget); });
}

bool Ability::PassCondition(GameActor* checkTarget) {
  // None passes before the negation is looked at, so a negated None still passes.
  return rule->condition == Condition::None || TestCondition(checkTarget) != rule->argument.negated;
}

bool Ability::TestCondition(GameActor* checkTarget) {
  const std::string& value = rule->argument.value;
  const std::optional<AttackMessage>& hit = cachedAttackMessage;
  switch (rule->condition) {
    case Condition::None:
    case Condition::DeltaTime: return true;
    case Condition::OnUpdate: return false;
    case Condition::DistanceTraveled: return DistanceConditionMet();
    case Condition::GameActorHasAbility: return DynamicFunctions::Condition_GameActorHasAbility(value, checkTarget);
    case Condition::RollChance: return DynamicFunctions::GetRollChance(DynamicFunctions::RequireNumber(rule->number, value));
    // The proc chance is rolled only for a hit that has the tag.
    case Condition::AttackHasTag: return hit && hit->attackData->HasTag(value) && hit->attackData->RollProcChance();
    case Condition::GameActorCountCheck: {
      if (!abilityReceiver) return false;
      const auto [passed, actors] =
          DynamicFunctions::GetGameActorCountCheck(DynamicFunctions::SplitInput(value), *abilityReceiver);
      CountCheckGameActors.assign(actors.begin(), actors.end());
      return passed;
    }
    case Condition::RollAgainstStats: return DynamicFunctions::DoRollAgainstStats(rule->rolledStat, startConditionTarget);
    case Condition::ExecutionCheck: return hit && DynamicFunctions::DoExecutionCheck(*hit);
    case Condition::IsCriticalHit:
      // Inverted: rows write "!" to mean a critical hit.
      return hit && !hit->isCritical;
  }
  return false;
}

bool Ability::DistanceConditionMet() {
  if (!abilityReceiver) return false;
  const Vec3 position = abilityReceiver->Position();
  // Adds up the path between calls, not the distance from the start: 3 forward and 3 back count as
  // 6.
  distanceTraveled += Distance(position, std::exchange(lastRecordedPosition, position));
  // The row's number is in thousandths, so 5000 asks for 5 units. The surplus is dropped: after
  // 5.3 the count starts again at 0, not at 0.3.
  if (!rule->number || distanceTraveled < *rule->number / 1000.f) return false;
  distanceTraveled = 0;
  return true;
}

}  // namespace grimvale
