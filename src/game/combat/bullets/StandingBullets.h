#pragma once

#include "game/combat/bullets/Bullet.h"

namespace grimvale {

/// Waits where it was put, and then goes off.
class BulletDelayAttack : public Bullet {
 public:
  static void Describe(Schema<BulletDelayAttack>& schema);

  /// Raised once, `delayTime` seconds after the launch.
  Event<> OnDelayedEvents;
  float delayTime = 0;

 private:
  void Launched() override { triggered = false; }
  void Update() override;

  bool triggered = false;
};

/// Has no movement of its own.
class BulletWander : public Bullet {};

}  // namespace grimvale
