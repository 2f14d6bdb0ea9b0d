/*
 * Moves two kinds of bullet, one lobbed along an arc and one dropped from above. The lobbed one
 * fixes its end point and height at launch, then works out its place afresh from the time since
 * `initTime`, so uneven steps don't change its path. The dropped one builds up speed step by step
 * and sizes its shadow by how far it has come down. In both, `Launched` sets the values that
 * `PhysicsStep` reads, so it has to run first.
 */
#include "game/combat/bullets/FallingBullets.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(BulletParabola);
REGISTER_CLASS(BulletRaindown);

void BulletParabola::Describe(Schema<BulletParabola>& schema) {
  schema.Extends<Bullet>();
  schema.Field("parabolaHeight", &BulletParabola::parabolaHeight);
  schema.Field("travelTime", &BulletParabola::travelTime);
  schema.Field("distance", &BulletParabola::distance);
  schema.Field("shadow", &BulletParabola::shadow);
  schema.Field("landingMark", &BulletParabola::landingMark);
  schema.Field("pivot", &BulletParabola::pivot);
}

void BulletParabola::Validate(const Json& fields, Reader& reader) {
  Bullet::Validate(fields, reader);
  // `PhysicsStep` divides by this time.
  if (travelTime <= 0) fields.Fail("it needs a \"travelTime\" above 0");
}

Vec3 BulletParabola::CalculateQuadraticBezier(Vec3 p0, Vec3 p2, float height, float t) {
  // The curve is pulled towards this raised midpoint but doesn't reach it. At t = 0.5 the three
  // weights are 0.25, 0.5 and 0.25, so a height of 10 lifts the bullet by 5.
  const Vec3 p1 = p0 + (p2 - p0) / 2.f + kUp * height;
  return (1.f - t) * (1.f - t) * p0 + 2.f * (1.f - t) * t * p1 + t * t * p2;
}

void BulletParabola::Launched() {
  parabolaHeightValue = Rng().Range(parabolaHeight.x, parabolaHeight.y);
  // The target's place is read once, so one that walks away after the launch isn't followed.
  targetPosition = m_target ? m_target->Position() : spawnPosition + Object().Forward() * Rng().Range(distance.x, distance.y);
  if (landingMark) landingMark->SetPosition(Flat(targetPosition));
}

void BulletParabola::PhysicsStep() {
  if (!active) return;
  Process();
  // Clamped, so that a late step ends exactly on the target. With a `travelTime` of 2, half a
  // second gives 0.25.
  const float t = Clamp01((Now() - initTime) / travelTime);
  Object().SetPosition(PointAt(t));
  if (t >= 1) {
    EndBullet();
  } else if (pivot) {
    // Looks at a point slightly further along the arc, which tips the pivot up on the climb and
    // down on the fall.
    pivot->LookAt(PointAt(t + 0.01f));
  }
  if (shadow) shadow->SetPosition(Flat(Position()));
  if (landingMark) landingMark->SetPosition(Flat(targetPosition));
}

void BulletRaindown::Describe(Schema<BulletRaindown>& schema) {
  schema.Extends<Bullet>();
  schema.Field("yRotation", &BulletRaindown::yRotation);
  schema.Field("shadow", &BulletRaindown::shadow);
  schema.Field("shadowRoot", &BulletRaindown::shadowRoot);
}

void BulletRaindown::Created() {
  Bullet::Created();
  // Measured once: a flight that ends in the air leaves the shadow small.
  if (shadow) initShadowSize = shadow->LocalScale().x;
}

void BulletRaindown::Launched() {
  Object().SetRotation(Yaw(yRotation));
  // Has to be set before `PlaceShadow`, which takes it as the height of the ground.
  castYposition = 0.1f;
  PlaceShadow();
}

void BulletRaindown::PhysicsStep() {
  if (!active) return;
  Process();
  speed += acceleration * DeltaTime();
  MoveBy(-Object().Up() * (speed * DeltaTime()));
  PlaceShadow();
}

void BulletRaindown::PlaceShadow() const {
  if (!shadow || !shadowRoot) return;
  const Vec3 position = Position();
  shadowRoot->SetPosition({position.x, castYposition, position.z});
  // A launch at ground height has no way to fall, so it counts as fully fallen rather than
  // dividing by zero. From 10.1 down to 0.1, a bullet at 5.1 has fallen 0.5, and its shadow is
  // 0.75 of full size.
  const float fallen =
      Approximately(spawnPosition.y, castYposition) ? 1.f : InverseLerp(spawnPosition.y, castYposition, position.y);
  const float size = initShadowSize * (0.5f + 0.5f * fallen);
  shadow->SetLocalScale({size, size, shadow->LocalScale().z});
}

}  // namespace grimvale
