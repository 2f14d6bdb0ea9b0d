/*
 * Connects an ability to the events that start or end it, and decides which actors a hit concerns.
 * Attack events pass through AttackMessageCheck and AttackDefenderHandler, which pick the target
 * and test the condition, while plain events go straight to DoAbilityHandle. Both routes end in
 * DoAbility, for this ability alone or for the giver's whole group under the same key.
 */
#include "game/combat/abilities/Ability.h"
#include "game/combat/actors/GameActor.h"
#include "game/data/tables/AttackData.h"

namespace grimvale {
namespace {

/// The events that start an ability without a test of its condition.
Event<>* PlainEvent(GameActor& actor, Trigger trigger) {
  if (trigger == Trigger::OnGoldPickUp) return &actor.OnGoldPickUp;
  if (trigger == Trigger::OnStartMoving) return &actor.OnStartMoving;
  return trigger == Trigger::OnStartStanding ? &actor.OnStartStanding : nullptr;
}

}  // namespace

void Ability::SubscribeToStartTrigger() {
  GameActor* source = startConditionTarget;
  if (!source) return;
  if (auto* event = source->GetAttackMessageEvent(rule->startTrigger)) event->Subscribe(this, &Ability::AttackMessageCheck);
  if (auto* event = PlainEvent(*source, rule->startTrigger)) event->Subscribe(this, &Ability::DoAbilityHandle);
  if (rule->startTrigger == Trigger::OnBeforeAttackMessageCreated)
    source->OnBeforeAttackMessageCreated.Subscribe(this, &Ability::AttackDefenderHandler);
  if (rule->endTrigger == Trigger::OnStartMoving) source->OnStartMoving.Subscribe(this, &Ability::EndAbility);
}

// This goes through startConditionTarget again, so that must still be the actor used when
// subscribing. Clearing OnStartMoving drops both a start and an end subscription.
void Ability::UnSubscribeToStartTrigger() {
  GameActor* source = startConditionTarget;
  if (!source) return;
  if (auto* event = source->GetAttackMessageEvent(rule->startTrigger)) event->UnsubscribeAll(this);
  if (auto* event = PlainEvent(*source, rule->startTrigger)) event->UnsubscribeAll(this);
  source->OnBeforeAttackMessageCreated.UnsubscribeAll(this);
  source->OnStartMoving.UnsubscribeAll(this);
}

void Ability::AttackMessageCheck(AttackMessage* attackMessage) {
  if (!attackMessage || !attackMessage->attackData || !attackMessage->attackData->CanProcAbility) return;
  // The copy outlives the event's pointer. It is taken before the condition is tested, so a hit
  // that fails the condition still replaces the cached one.
  cachedAttackMessage = *attackMessage;
  AttackDefenderHandler(attackMessage->attacker, attackMessage->defender);
}

void Ability::AttackDefenderHandler(GameActor* attacker, GameActor* defender) {
  if (isDestroyed) return;
  abilityTarget = ResolveForHit(rule->target, attacker, defender);
  GameActor* checkTarget = ResolveForHit(rule->startConditionTarget, attacker, defender);
  // With no actor to check, the condition is skipped and the ability runs.
  if (!checkTarget || CheckConditionTrigger(checkTarget)) DoAbilityHandle();
}

void Ability::DoAbilityHandle() {
  if (isDestroyed) return;
  if (!abilityData->DoAllFunctions) return DoAbility();
  // An ability in the group may cause this one to be removed, yet the loop goes on reading its
  // members, so it holds itself alive until the end.
  const auto self = shared_from_this();
  // GiversGroup returns a copy, so abilities added or removed during the loop do not disturb it.
  // Without a giver the copy is empty and nothing runs.
  for (const auto& ability : GiversGroup()) {
    ability->SetRelativeActor(abilityGiver, abilityReceiver, abilityTarget);
    ability->DoAbility();
  }
}

std::vector<std::shared_ptr<Ability>> Ability::GiversGroup() const {
  const AbilityList* group = abilityGiver ? abilityGiver->GetNestedAbility(rule->key) : nullptr;
  return group ? *group : AbilityList{};
}

// Attacker and Defender give null here, since no hit is known yet.
GameActor* Ability::ResolveAtInit(GameActorTarget kind) const {
  using enum GameActorTarget;
  if (kind == Equipment || kind == Self || kind == AbilityGiver) return abilityGiver;
  return kind == EquipmentOwner || kind == AbilityReceiver ? abilityReceiver.Get() : nullptr;
}

// During a hit, EquipmentOwner means the attacker's owner and Equipment means nobody, unlike at
// init. Kinds that do not depend on the hit, such as Self, fall through to ResolveAtInit.
GameActor* Ability::ResolveForHit(GameActorTarget kind, GameActor* attacker, GameActor* defender) const {
  switch (kind) {
    using enum GameActorTarget;
    case Equipment: return nullptr;
    case EquipmentOwner: return attacker ? attacker->owner.Get() : nullptr;
    case Attacker: return attacker;
    case Defender: return defender;
    default: return ResolveAtInit(kind);
  }
}

}  // namespace grimvale
