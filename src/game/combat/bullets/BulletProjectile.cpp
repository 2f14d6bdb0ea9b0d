/*
 * Moves a bullet forward at each physics step, first turning it toward its target if it chases.
 * The end rules are checked before the move, in addition to the check in Bullet::Update.
 */
#include "game/combat/bullets/BulletProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"

namespace grimvale {

REGISTER_CLASS(BulletProjectile);

void BulletProjectile::Describe(Schema<BulletProjectile>& schema) {
  schema.Extends<Bullet>();
  schema.Field("chaseTarget", &BulletProjectile::chaseTarget);
  schema.Field("chaseRate", &BulletProjectile::chaseRate);
}

void BulletProjectile::Validate(const Json& fields, Reader& reader) {
  constexpr float kNarrowestHurtBox = 0.8f;
  Bullet::Validate(fields, reader);
  if (initSpeed * kPhysicsStep > kNarrowestHurtBox)
    fields.Fail("above 48 units a second it can pass through a hurt box between two steps");
}

void BulletProjectile::PhysicsStep() {
  if (!active) return;
  Process();
  const float step = DeltaTime(), distance = speed * step;
  if (chaseTarget && m_target) {
    const Vec3 toTarget = Normalized(m_target->Position() - Position());
    // Covers a share of the remaining turn: a rate of 2 and a step of 0.02 give 4 percent.
    Object().SetRotation(LookRotation(Slerp(Object().Forward(), toTarget, chaseRate * step)));
  }
  if (!chaseTarget || m_target) MoveBy(Object().Forward() * distance);
  distanceTraveled += distance;
}

void BulletProjectile::OnParried(GameActor& parrier) {
  // Must come first: it makes the old owner the target and resets `speed` to `initSpeed`. So 10
  // becomes 15, and repeated parries do not build up.
  Bullet::OnParried(parrier);
  if (m_target) Object().SetRotation(LookRotation(Flat(m_target->Position() - parrier.Position())));
  speed *= 1.5f;
}

}  // namespace grimvale
