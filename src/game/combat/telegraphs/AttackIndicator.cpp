/*
 * Lays out the ground marks for area attacks. The box takes only a size, place and turn, while the
 * sphere also starts a disc growing that meets its outline when the given time is up.
 */
#include "game/combat/telegraphs/AttackIndicator.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/effects/WorldSprite.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(AttackIndicator_Box);
REGISTER_CLASS(AttackIndicator_Sphere);

void AttackIndicator::Describe(Schema<AttackIndicator>& schema) {
  schema.Field("spriteRenderer", &AttackIndicator::spriteRenderer);
}

void AttackIndicator_Box::Set(Vec3 size, Vec3 position, float, Quat rotation) {
  // The depth in size.y goes to the z axis: a size of (4, 6) covers 4 along x and 6 along z.
  spriteRenderer->Object().SetLocalScale({size.x, 1.f, size.y});
  Object().SetPosition(position);
  Object().SetRotation(rotation);
}

void AttackIndicator_Sphere::Describe(Schema<AttackIndicator_Sphere>& schema) {
  schema.Extends<AttackIndicator>();
  schema.Field("innerCircle", &AttackIndicator_Sphere::innerCircle);
  schema.Field("outterCircle", &AttackIndicator_Sphere::outterCircle);
}

void AttackIndicator_Sphere::Set(Vec3 size, Vec3 position, float timeTillAttackTrigger, Quat) {
  Object().SetLocalRotation(kNoRotation);
  Object().SetPosition(position);
  outterCircle->SetLocalScale(size);
  // A tween left from an earlier Set would go on scaling the disc against the new one.
  KillTweens(*innerCircle);
  innerCircle->SetLocalScale(Vec3(0.f));
  TweenScale(*innerCircle, size, timeTillAttackTrigger).Play();
}

}  // namespace grimvale
