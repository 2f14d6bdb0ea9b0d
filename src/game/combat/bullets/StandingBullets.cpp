/*
 * Checks the clock on every update and raises an event once the delay is over.
 */
#include "game/combat/bullets/StandingBullets.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(BulletDelayAttack);
REGISTER_CLASS(BulletWander);

void BulletDelayAttack::Describe(Schema<BulletDelayAttack>& schema) {
  schema.Extends<Bullet>();
  schema.Field("delayTime", &BulletDelayAttack::delayTime);
  schema.Field("OnDelayedEvents", &BulletDelayAttack::OnDelayedEvents);
}

void BulletDelayAttack::Update() {
  Bullet::Update();
  if (triggered || Now() < initTime + delayTime) return;
  // Set before the event, so that if a listener launches this bullet again, the flag that
  // `Launched` clears stays cleared.
  triggered = true;
  OnDelayedEvents.Raise();
}

}  // namespace grimvale
