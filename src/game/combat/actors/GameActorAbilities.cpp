/*
 * Gives, stacks and removes an actor's abilities, which are kept in one group per key. AddAbility
 * tests the key's conditions, then either stacks the held group or builds a new one row by row.
 * Ability code can call back into these methods, so groups are held by shared pointer, lists are
 * copied or swapped out before they are walked, and isLeaving tells a running AddAbility that its
 * group is going.
 */
#include <algorithm>

#include "game/combat/abilities/Ability.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/abilities/DynamicFunctions.h"
#include "game/combat/actors/GameActor.h"

namespace grimvale {
namespace {

bool InitConditionPass(const AbilityRules& rules, const GameActor* giver, const GameActor* receiver) {
  // The first row chooses who is tested for all of them.
  const GameActorTarget kind = rules.front()->initConditionTarget;
  // Any target kind other than giver or receiver leaves nobody to test, and the conditions get
  // null.
  const GameActor* tested = kind == GameActorTarget::AbilityGiver ? giver : nullptr;
  if (kind == GameActorTarget::AbilityReceiver) tested = receiver;
  // One failing row refuses the whole key, and the rows after it are not tested or rolled.
  return std::ranges::all_of(rules, [&](const auto& rule) {
    const AbilityData& row = rule->row;
    if (row.IsDebug)
      LogInfo("Init Condition: {}, Target: {}, Value: {}", row.InitCondition, row.InitConditionTarget, row.InitConditionValue);
    const auto& [negated, value] = rule->initArgument;
    // Comparing with `negated` flips the answer: a held ability gives true, which passes a plain
    // condition and fails a negated one.
    if (rule->initCondition == Condition::GameActorHasAbility)
      return DynamicFunctions::Condition_GameActorHasAbility(value, tested) != negated;
    if (rule->initCondition == Condition::RollAgainstStats)
      return DynamicFunctions::DoRollAgainstStats(Symbol(value), tested) != negated;
    return true;
  });
}

}  // namespace

void GameActor::AddAbility(std::string_view key, GameActor* giver, GameActor* receiver, const AffixSave* affixSave) {
  const AbilityRules* rules = AbilityManager::Instance->GetGroupAbilityList(key);
  // Tested for a held key as well, so a failed roll also prevents stacking.
  if (!rules || !InitConditionPass(*rules, giver, receiver)) return;
  if (const auto held = FindGroup(key)) {
    // The size is read again on each pass, so the loop ends if DoAbility leads to the removal of
    // this key, which empties the list.
    for (size_t i = 0; i < held->abilities.size(); i++) {
      Ability& ability = *held->abilities[i];
      const AbilityData& row = *ability.abilityData;
      if (row.RefreshTimerOnStack) ability.RefreshTimer();
      if (row.MaxStack >= 1 && row.GetStartTrigger() == Trigger::OnAbilityInit) ability.DoAbility();
    }
    return;
  }
  // The group is listed before its abilities start, so an Init that removes the key can find it.
  // The copied pointer outlives a reallocation of abilityGroups.
  const auto group = abilityGroups.emplace_back(std::make_shared<AbilityGroup>(rules->front()->key));
  for (const auto& rule : *rules) {
    // An earlier row's Init may have removed the group; the remaining rows would then start in a
    // group that no list holds.
    if (group->isLeaving) return;
    if (rule->row.IsDebug) LogInfo("{} Inited", rule->row.ID);
    group->abilities.emplace_back(std::make_shared<Ability>())->Init(giver, receiver, rule, affixSave);
  }
}

void GameActor::RemoveAbility(std::string_view key) {
  const auto group = FindGroup(key);
  // A timed status's end function asks for its own removal again.
  if (!group || std::exchange(group->isLeaving, true)) return;
  // The list has a first entry here, because AddAbility puts each ability in before its Init runs.
  OnAbilityRemoved.Raise(group->abilities.front().get());
  for (const auto& ability : AbilityList(group->abilities)) {
    ability->EndAbility();
    ability->DestroyAbility();
  }
  group->abilities.clear();
  // Compares pointers, not keys: if an end function has already discarded this group, a newer one
  // under the same key stays.
  std::erase(abilityGroups, group);
}

void GameActor::RemoveAllAbility() {
  // Walks a copy, since RemoveAbility erases from the member. A group that went with an earlier
  // one is simply not found.
  for (const auto& group : AbilityGroups(abilityGroups)) RemoveAbility(group->key);
  // What the end functions have just given goes too.
  DiscardAbilities();
}

void GameActor::DiscardAbilities() {
  // The member is empty before the first Discard, so code called from there finds no groups to
  // remove twice.
  for (const auto& group : std::exchange(abilityGroups, {})) {
    group->isLeaving = true;
    for (const auto& ability : std::exchange(group->abilities, {})) ability->Discard();
  }
}

const AbilityList* GameActor::GetNestedAbility(std::string_view key) const {
  const auto group = FindGroup(key);
  // The pointer leads into the group and must not be kept past its removal. A group that is
  // leaving counts as held until it is erased.
  return group ? &group->abilities : nullptr;
}

std::shared_ptr<AbilityGroup> GameActor::FindGroup(std::string_view key) const {
  const auto found = std::ranges::find_if(abilityGroups, [&](const auto& group) { return group->key == key; });
  return found != abilityGroups.end() ? *found : nullptr;
}

AttackMessageEvent* GameActor::GetAttackMessageEvent(Trigger trigger) {
  switch (trigger) {
    case Trigger::OnDamageTaken: return &OnDamageTaken;
    case Trigger::OnAttackBeforeHit: return &OnAttackBeforeHit;
    case Trigger::OnAttackAfterHit: return &OnAttackAfterHit;
    case Trigger::OnKillTarget: return &OnKillTarget;
    case Trigger::OnDodged: return &OnDodged;
    case Trigger::OnBlock: return &OnBlock;
    case Trigger::OnDeath: return &OnDeathEvent;
    case Trigger::OnHealthReachesZero: return &OnHealthReachesZero;
    default: return nullptr;
  }
}

}  // namespace grimvale
