#pragma once

#include "game/combat/actions/AnimatedEvent.h"
#include "game/combat/attacks/Attack.h"

namespace grimvale {

class AttackIndicator;

NAMED_ENUM(AnimationPoint, OnAnticipationEnd, OnActionPoint, OnDashEnd);

/// An animated blow at an area that is fixed as it begins, with an optional telegraph on the ground.
class ActionEvent_AOEAttack : public AnimatedEvent {
 public:
  static void Describe(Schema<ActionEvent_AOEAttack>& schema);

  void DoAction() override;
  void SpawnAttackAreaIndicator();
  void StopAttackIndicatorTracking() { isTracking = false; }
  void HideAttackAreaIndicator();
  /// Only hides the telegraph; the character stays where he is.
  void DoDash();
  void DoDamagePoint();

 private:
  void DoAnticipationEnd() override;
  void DoActionPoint() override;
  void Update() override;
  void Disabled() override;
  void Validate(const Json& fields, Reader& reader) override;
  const GameActor* Target() const;
  Vec3 FindAttackPosition() const;

  /// Gives the hits their row and events.
  Ref<Attack> attack;
  /// Only OnActionPoint deals damage by itself; otherwise bind DoDamagePoint.
  AnimationPoint damagePoint = AnimationPoint::OnAnticipationEnd;
  AttackCollider colliderType = AttackCollider::Sphere;
  /// Of the area, in the object's axes. A box's damage is moved by it twice.
  Vec3 offset{0.f};
  /// The sphere's diameter.
  float sphereRadius = 0;
  Vec3 boxSize{1.f};
  /// Hides the telegraph at `dashPoint`.
  bool dashForward = false;
  AnimationPoint dashPoint = AnimationPoint::OnAnticipationEnd;
  /// Turns the character toward `offset`, within `rotateTime` seconds, when he has a target.
  bool rotateToTarget = false;
  float rotateTime = 0.5f;
  /// Shows the telegraph.
  bool spawnAttackAreaIndicator = false;
  /// The telegraph follows the target during the wind-up. The damage does not.
  bool trackTarget = false;
  /// The area lies where the target stands.
  bool spawnAtTarget = false;

  bool isTracking = false;
  Vec3 attackPosition{0.f};
  Ref<AttackIndicator> clonedAttackAreaIndicator;
};

/// An animated blow that hits the current target, wherever he is.
class ActionEvent_SingleTargetAttack : public AnimatedEvent {
 public:
  static void Describe(Schema<ActionEvent_SingleTargetAttack>& schema);

 private:
  void DoActionPoint() override;
  void Validate(const Json& fields, Reader& reader) override;

  /// Gives the hit its row and events.
  Ref<Attack> attack;
};

}  // namespace grimvale
