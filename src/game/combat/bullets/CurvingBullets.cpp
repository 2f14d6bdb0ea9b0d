/*
 * Moves four kinds of bullet along paths that bend, turn back or swing. Chaser, orbit and return
 * move in the physics step, while the zigzag moves in Update, after the base class has done its
 * part. Where Launched is overridden, it prepares the path for a pooled object that may have flown
 * before. The end rules come from Bullet; the return bullet also ends itself when it is back.
 */
#include "game/combat/bullets/CurvingBullets.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(BulletChaser);
REGISTER_CLASS(BulletOrbit);
REGISTER_CLASS(BulletReturn);
REGISTER_CLASS(BulletZigZag);

void BulletChaser::Describe(Schema<BulletChaser>& schema) {
  schema.Extends<Bullet>();
  schema.Field("rotationSpeed", &BulletChaser::rotationSpeed);
  schema.Field("lostHomingTime", &BulletChaser::lostHomingTime);
}

void BulletChaser::PhysicsStep() {
  Process();
  if (!m_target) return;
  MoveBy(Object().Forward() * (initSpeed * DeltaTime()));
  // After a hit or near miss the bullet flies straight on for `lostHomingTime`, then homes again.
  // Reached at 10 seconds with a time of 0.5, it starts to turn again after 10.5.
  if (hasReachedTarget) {
    hasReachedTarget = Now() <= reachTargetTime + lostHomingTime;
    return;
  }
  const Vec3 toTarget = m_target->Position() - Position();
  Object().SetRotation(Slerp(Object().Rotation(), LookRotation(toTarget), rotationSpeed * DeltaTime()));
  if (Length(toTarget) < 0.2f) {
    hasReachedTarget = true;
    reachTargetTime = Now();
  }
}

void BulletOrbit::Describe(Schema<BulletOrbit>& schema) {
  schema.Extends<Bullet>();
  schema.Field("initialRadius", &BulletOrbit::initialRadius);
  schema.Field("orbitSpeed", &BulletOrbit::orbitSpeed);
  schema.Field("radiusIncreaseSpeed", &BulletOrbit::radiusIncreaseSpeed);
  schema.Field("OrbitAroundOwner", &BulletOrbit::OrbitAroundOwner);
}

void BulletOrbit::Launched() {
  currentRadius = initialRadius;
  // Replaces the position given to Init: a bullet that does not circle its owner circles the place
  // where it stands at launch.
  spawnPosition = Position();
}

void BulletOrbit::PhysicsStep() {
  Process();
  const GameObject* owner = OrbitAroundOwner ? OwnerOrEnd() : nullptr;
  // Must follow OwnerOrEnd, which ends the bullet when the owner is gone. The centre below thus
  // cannot slip to `spawnPosition` for want of an owner.
  if (!active) return;
  const Vec3 centre = owner ? owner->Position() : spawnPosition;
  const float step = DeltaTime(), pathSpeed = std::max(orbitSpeed, 0.f);
  // `orbitSpeed` is the speed along the whole path, so the outward part is taken out of it: 5 with
  // an outward speed of 3 leaves 4 for circling. If the outward speed is the greater, nothing is
  // left and the path is a straight line.
  const float tangential = std::sqrt(std::max(pathSpeed * pathSpeed - radiusIncreaseSpeed * radiusIncreaseSpeed, 0.f));
  // The turn is in radians: 4 units a second at radius 2 make 2 radians a second. Close to the
  // centre there is no turn, which avoids dividing by zero.
  const auto turnAt = [&](float radius) { return step * (radius > 0.0001f ? tangential / radius : 0.f); };
  const auto pointAt = [&](float radius, float at) { return centre + Vec3(radius * std::cos(at), 0.f, radius * std::sin(at)); };

  const float lastRadius = std::max(currentRadius, 0.f);
  currentRadius = lastRadius + radiusIncreaseSpeed * step;
  angle += turnAt(lastRadius);
  Object().SetPosition(pointAt(currentRadius, angle));
  // Works out the following step too, so that the bullet faces along its spiral.
  const float nextRadius = currentRadius + radiusIncreaseSpeed * step;
  Object().LookAt(pointAt(nextRadius, angle + turnAt(nextRadius)));
}

void BulletReturn::Describe(Schema<BulletReturn>& schema) {
  schema.Extends<Bullet>();
  schema.Field("forwardDistance", &BulletReturn::forwardDistance);
  schema.Field("stayAtDestinationTime", &BulletReturn::stayAtDestinationTime);
  schema.Field("returnToOwner", &BulletReturn::returnToOwner);
}

void BulletReturn::Launched() {
  initialPosition = Position();
  distanceTraveled = restingTime = 0;
  isReturning = false;
}

// Goes through three phases: out to `forwardDistance`, a rest there, then back. The end rules are
// left to Bullet::Update.
void BulletReturn::PhysicsStep() {
  const float distance = initSpeed * DeltaTime();
  if (isReturning) {
    FlyBack(distance);
  } else if (distanceTraveled >= forwardDistance) {
    restingTime += DeltaTime();
    isReturning = restingTime >= stayAtDestinationTime;
  } else {
    MoveBy(Object().Forward() * distance);
    distanceTraveled += distance;
  }
}

void BulletReturn::FlyBack(float distance) {
  if (returnToOwner) {
    const GameObject* owner = OwnerOrEnd();
    if (!owner) return;
    // Read afresh each step, so the bullet follows an owner who moves.
    initialPosition = owner->Position();
  }
  Object().SetPosition(MoveTowards(Position(), initialPosition, distance));
  if (Distance(Position(), initialPosition) >= 0.1f) return;
  isReturning = false;
  EndBullet();
}

void BulletZigZag::Describe(Schema<BulletZigZag>& schema) {
  schema.Extends<Bullet>();
  schema.Field("zigzagAmount", &BulletZigZag::zigzagAmount);
  schema.Field("zigZagSpeedMultiplier", &BulletZigZag::zigZagSpeedMultiplier);
  schema.Operation("RollCachedZigzagAmount", &BulletZigZag::RollCachedZigzagAmount);
}

void BulletZigZag::RollCachedZigzagAmount() { cachedZigzagAmount = Rng().Range(zigzagAmount.x, zigzagAmount.y); }

void BulletZigZag::Launched() {
  centerLine = Normalized(Object().Forward());
  Object().SetRotation(LookRotation(centerLine));
  // Tracks the point on the centre line alone. The sideways offset is added when the object is
  // placed, so it does not pile up from frame to frame.
  currentPosition = spawnPosition;
  lateralOffset = 0;
  RollCachedZigzagAmount();
}

void BulletZigZag::Update() {
  Bullet::Update();
  // The base update may just have ended the bullet, which must then stay where it is.
  if (!active) return;
  currentPosition += centerLine * speed * DeltaTime();
  const float side = movingRight ? 1.f : -1.f;
  lateralOffset += side * (speed * zigZagSpeedMultiplier * DeltaTime());
  // Multiplying by the side lets one test serve both directions: moving left, an offset of -2
  // counts as 2.
  if (side * lateralOffset >= cachedZigzagAmount) {
    RollCachedZigzagAmount();
    lateralOffset = side * cachedZigzagAmount;
    movingRight = !movingRight;
  }
  // The cross product with up is level, so the swing does not change the bullet's height.
  Object().SetPosition(currentPosition + Normalized(glm::cross(kUp, centerLine)) * lateralOffset);
}

}  // namespace grimvale
