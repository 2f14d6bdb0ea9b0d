#pragma once

#include "game/combat/bullets/Bullet.h"

namespace grimvale {

/// Homes in on its target, overshoots and comes round again. Without a target it stands still.
class BulletChaser : public Bullet {
 public:
  static void Describe(Schema<BulletChaser>& schema);

 private:
  void PhysicsStep() override;

  /// The share of the way that it turns each second.
  float rotationSpeed = 0;
  /// Seconds that it flies straight after reaching the target.
  float lostHomingTime = 2;

  bool hasReachedTarget = false;
  float reachTargetTime = 0;
};

/// Spirals outward at a constant speed.
class BulletOrbit : public Bullet {
 public:
  static void Describe(Schema<BulletOrbit>& schema);

 private:
  void Launched() override;
  void PhysicsStep() override;

  float initialRadius = 0;
  /// Units a second along its path, and the part of that which goes outward.
  float orbitSpeed = 1, radiusIncreaseSpeed = 1;
  /// Circles its owner, at his height, instead of the place of its launch.
  bool OrbitAroundOwner = false;

  float currentRadius = 0;
  /// In radians. A reused bullet goes on from its last flight, which spreads the spirals.
  float angle = 0;
};

/// Flies out, rests and comes back.
class BulletReturn : public Bullet {
 public:
  static void Describe(Schema<BulletReturn>& schema);

  bool FliesAhead() const override { return true; }

 private:
  void Launched() override;
  void PhysicsStep() override;
  void FlyBack(float distance);

  /// How far out it flies, and the seconds that it rests there.
  float forwardDistance = 10, stayAtDestinationTime = 0;
  /// Comes back to its owner instead of the place of its launch.
  bool returnToOwner = false;

  Vec3 initialPosition{0.f};
  bool isReturning = false;
  float distanceTraveled = 0, restingTime = 0;
};

/// Swings from side to side along a straight line.
class BulletZigZag : public Bullet {
 public:
  static void Describe(Schema<BulletZigZag>& schema);

  void RollCachedZigzagAmount();
  bool FliesAhead() const override { return true; }

 private:
  void Launched() override;
  void Update() override;

  /// The least and the most that it swings out.
  Vec2 zigzagAmount{1.f};
  /// Its sideways speed over its forward speed.
  float zigZagSpeedMultiplier = 1;

  Vec3 centerLine{0.f}, currentPosition{0.f};
  float cachedZigzagAmount = 0, lateralOffset = 0;
  bool movingRight = true;
};

}  // namespace grimvale
