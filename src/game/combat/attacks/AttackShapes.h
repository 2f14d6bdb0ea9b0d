#pragma once

#include "game/combat/attacks/Attack.h"

namespace grimvale {

/// Hits everyone inside a sphere or a box, each time that it is told to strike.
class AttackAOE : public Attack {
 public:
  static void Describe(Schema<AttackAOE>& schema);

  void InitAttack() override;

  /// Also hits the attacker and his camp.
  bool friendlyFire = false;
  AttackCollider colliderType = AttackCollider::Sphere;
  float sphereRadius = 0;
  /// The whole length of each side.
  Vec3 boxSize{1.f};
  /// Of the shape's centre, in the object's axes.
  Vec3 offset{0.f};
  /// Raised after a strike that hit anyone, with the last hit.
  Event<AttackMessage*> AttackInfoHitEvent;

 private:
  void Validate(const Json& fields, Reader& reader) override;
};

/// Hits each foe whose hurt box enters the trigger on its object. The usual attack of a bullet.
class AttackOnTriggerEnter : public Attack {
 public:
  static void Describe(Schema<AttackOnTriggerEnter>& schema);

  virtual void DoAttackHit(GameActor& otherGameActor);

  /// The bullet that it rides on, if any.
  Ref<Bullet> cachedBullet;

 private:
  void TriggerEntered(Collider& other) override;
  void Validate(const Json& fields, Reader& reader) override;
};

/// Hits the defender that it was given beforehand: the attack of melee weapons and pets.
class AttackSingleTarget : public Attack {
 public:
  void InitAttack() override;
};

}  // namespace grimvale
