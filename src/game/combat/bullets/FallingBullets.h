#pragma once

#include "game/combat/bullets/Bullet.h"

namespace grimvale {

/// Is lobbed at the place where its target stood, and ends there.
class BulletParabola : public Bullet {
 public:
  static void Describe(Schema<BulletParabola>& schema);

  /// A point of the arc between two others, whose top lies half of `height` above the straight way.
  static Vec3 CalculateQuadraticBezier(Vec3 p0, Vec3 p2, float height, float t);

 private:
  void Launched() override;
  void PhysicsStep() override;
  void Validate(const Json& fields, Reader& reader) override;
  Vec3 PointAt(float t) const { return CalculateQuadraticBezier(spawnPosition, targetPosition, parabolaHeightValue, t); }

  /// The least and the most; the arc rises by half of it.
  Vec2 parabolaHeight{3.f, 30.f};
  /// Seconds.
  float travelTime = 0;
  /// The least and the most that it flies ahead when it has no target.
  Vec2 distance{0.f};
  /// Kept on the ground below it.
  Ref<GameObject> shadow;
  /// Kept on the ground where it will come down, so that a blast is marked where it lands, not under the flight.
  Ref<GameObject> landingMark;
  /// Turned along the arc.
  Ref<GameObject> pivot;

  float parabolaHeightValue = 0;
  Vec3 targetPosition{0.f};
};

/// Falls straight down on to a growing shadow.
class BulletRaindown : public Bullet {
 public:
  static void Describe(Schema<BulletRaindown>& schema);

 private:
  void Created() override;
  void Launched() override;
  void PhysicsStep() override;
  void PlaceShadow() const;

  /// Its yaw, in degrees.
  float yRotation = 0;
  /// `shadowRoot` is kept on the ground below it. `shadow` grows in x and y, from half its size to all of it.
  Ref<GameObject> shadow, shadowRoot;

  float initShadowSize = 0;
};

}  // namespace grimvale
