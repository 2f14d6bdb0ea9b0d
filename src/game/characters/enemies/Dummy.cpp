/*
 * Lets Enemy handle each event first and then adds its own step, so a kill is announced before the
 * dummy lives again.
 */
#include "game/characters/enemies/Dummy.h"

#include "engine/scene/Schema.h"
#include "game/combat/attacks/AttackMessage.h"

namespace grimvale {

REGISTER_CLASS(Dummy);

void Dummy::Initialize(int lv) {
  Enemy::Initialize(lv);
  // Undoes the hiding in Enemy::Initialize.
  SetBarVisible(true);
}

void Dummy::TakeDamage(AttackMessage* attackMessage) {
  Enemy::TakeDamage(attackMessage);
  if (attackMessage) OnDummyDamageTaken.Raise(attackMessage->damage);
}

void Dummy::KillGameActor(AttackMessage* attackMessage) {
  Enemy::KillGameActor(attackMessage);
  RestoreHealth(100);
  IsDead = false;
}

}  // namespace grimvale
