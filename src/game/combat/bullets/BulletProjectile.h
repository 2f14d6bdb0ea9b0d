#pragma once

#include "game/combat/bullets/Bullet.h"

namespace grimvale {

/// Flies straight ahead, or curves after its target.
class BulletProjectile : public Bullet {
 public:
  static void Describe(Schema<BulletProjectile>& schema);

  void OnParried(GameActor& parrier) override;
  float DistanceTraveled() const { return distanceTraveled; }
  bool FliesAhead() const override { return !chaseTarget; }

 private:
  void Launched() override { distanceTraveled = 0; }
  void PhysicsStep() override;
  void Validate(const Json& fields, Reader& reader) override;

  /// Turns toward its target by `chaseRate` of the way each second. Without a target it then stands still.
  bool chaseTarget = false;
  float chaseRate = 0;

  float distanceTraveled = 0;
};

}  // namespace grimvale
