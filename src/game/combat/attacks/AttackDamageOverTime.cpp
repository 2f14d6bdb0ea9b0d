/*
 * Keeps a list of the foes inside a trigger and hits them again each time the row's tick comes
 * round. Entering the trigger gives a first hit and a place in the list; leaving it or dying takes
 * the place away. Update works on one clock for the whole list, and rereads the live list as it
 * goes because its own hits can change it.
 */
#include "game/combat/attacks/AttackDamageOverTime.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/HurtBoxQueries.h"
#include "game/combat/bullets/Bullet.h"

namespace grimvale {

REGISTER_CLASS(AttackDamageOverTime);

void AttackDamageOverTime::Describe(Schema<AttackDamageOverTime>& schema) {
  schema.Extends<Attack>();
  schema.Field("IsActive", &AttackDamageOverTime::IsActive);
  schema.Field("cachedBullet", &AttackDamageOverTime::cachedBullet);
  schema.Operation("SetActive", &AttackDamageOverTime::SetActive);
}

void AttackDamageOverTime::Validate(const Json& fields, Reader&) {
  ValidateTrigger(fields, cachedBullet);
  // A null row is passed over: either ValidateRow has already reported it, or the tables are not
  // loaded yet.
  if (const AttackData* row = ValidateRow(fields); row && row->TickRate <= 0) fields.Fail("its row needs a TickRate");
}

void AttackDamageOverTime::SetActive(bool on) {
  IsActive = on;
  if (!on) targets.clear();
}

bool AttackDamageOverTime::Lists(const Ref<GameActor>& actor) const {
  // Compares serials because Update asks this before it tests whether the reference still leads to
  // an actor.
  return std::ranges::count(targets, actor.Serial(), &RefBase::Serial) > 0;
}

void AttackDamageOverTime::AddGameActorToTarget(GameActor& gameActor) {
  if (Lists(&gameActor)) return;
  targets.emplace_back(&gameActor);
  gameActor.OnDeathEvent.SubscribeOnce(this, &AttackDamageOverTime::RemoveGameActor);
}

void AttackDamageOverTime::RemoveGameActorFromTarget(GameActor& gameActor) {
  // Nothing happens for an actor who is not listed, so leaving the trigger after dying inside it
  // does no harm.
  if (std::erase(targets, Ref<GameActor>(&gameActor)) > 0)
    gameActor.OnDeathEvent.Unsubscribe(this, &AttackDamageOverTime::RemoveGameActor);
}

void AttackDamageOverTime::RemoveGameActor(const AttackMessage* attackMessage) {
  if (attackMessage && attackMessage->defender) RemoveGameActorFromTarget(*attackMessage->defender);
}

void AttackDamageOverTime::TriggerEntered(Collider& other) {
  GameActor* defender = ActorOf(other);
  if (!defender || !m_attacker || defender->CampID == m_attacker->CampID) return;
  // This hit neither waits for the tick nor moves lastAttackedTime. With a tick of 0.5 and the
  // last one at 10.0, a foe who enters at 10.4 is hit then, and again in the first Update after
  // 10.5 if he is still inside.
  if (IsActive) AttackHit(*m_attacker, *defender, Position(), cachedBullet);
  // The hit may have ended the bullet that carries the zone, whose next flight must begin with nobody inside.
  if (Object().IsActive()) AddGameActorToTarget(*defender);
}

void AttackDamageOverTime::TriggerExited(Collider& other) {
  if (GameActor* actor = ActorOf(other)) RemoveGameActorFromTarget(*actor);
}

void AttackDamageOverTime::Update() {
  const AttackData* row = targets.empty() ? nullptr : GetAttackData();
  // An empty list leaves the clock alone. The clock is then set to the present, not moved on by
  // one tick, so a long frame is not made up for with extra hits.
  if (!row || Now() <= lastAttackedTime + row->GetTickRate()) return;
  lastAttackedTime = Now();

  // One hit can kill several targets, or switch the zone off.
  ticking = targets;
  // Goes through the copy, newest first. Lists skips anyone whom an earlier hit of this tick
  // removed, and IsActive is read afresh for each target.
  for (size_t i = ticking.size(); i-- > 0;) {
    const Ref<GameActor>& target = ticking[i];
    if (!Lists(target)) continue;
    // Such entries are dropped even while the zone is inactive.
    if (!target || target->IsDead || !target->Object().IsActive()) {
      std::erase(targets, target);
    } else if (IsActive && m_attacker) {
      AttackHit(*m_attacker, *target, Position(), cachedBullet);
    }
  }
}

void AttackDamageOverTime::Disabled() {
  // An actor who no longer exists leaves a null reference here, with nothing to unsubscribe from.
  for (GameActor* target : targets) {
    if (target) target->OnDeathEvent.Unsubscribe(this, &AttackDamageOverTime::RemoveGameActor);
  }
  targets.clear();
}

}  // namespace grimvale
