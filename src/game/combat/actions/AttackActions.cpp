/*
 * Turns the points of an animated action into hits, either on an area or on the current target.
 * The area attack fixes `attackPosition` when it starts or when its telegraph is spawned, and
 * DoDamagePoint later looks for defenders there, even if the telegraph has followed the target
 * since. Both classes replace DoActionPoint without running the cached action, so their templates
 * must report completion at the end point. The telegraph is made once, then hidden and shown again
 * until the component is disabled.
 */
#include "game/combat/actions/AttackActions.h"

#include "engine/animation/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/combat/telegraphs/AttackIndicator.h"
#include "game/services/TemplateNames.h"

namespace grimvale {

REGISTER_CLASS(ActionEvent_AOEAttack);
REGISTER_CLASS(ActionEvent_SingleTargetAttack);

void ActionEvent_AOEAttack::Describe(Schema<ActionEvent_AOEAttack>& schema) {
  schema.Extends<AnimatedEvent>();
  schema.Field("attack", &ActionEvent_AOEAttack::attack);
  schema.Field("damagePoint", &ActionEvent_AOEAttack::damagePoint);
  schema.Field("colliderType", &ActionEvent_AOEAttack::colliderType);
  schema.Field("offset", &ActionEvent_AOEAttack::offset);
  schema.Field("sphereRadius", &ActionEvent_AOEAttack::sphereRadius);
  schema.Field("boxSize", &ActionEvent_AOEAttack::boxSize);
  schema.Field("dashForward", &ActionEvent_AOEAttack::dashForward);
  schema.Field("dashPoint", &ActionEvent_AOEAttack::dashPoint);
  schema.Field("rotateToTarget", &ActionEvent_AOEAttack::rotateToTarget);
  schema.Field("rotateTime", &ActionEvent_AOEAttack::rotateTime);
  schema.Field("spawnAttackAreaIndicator", &ActionEvent_AOEAttack::spawnAttackAreaIndicator);
  schema.Field("trackTarget", &ActionEvent_AOEAttack::trackTarget);
  schema.Field("spawnAtTarget", &ActionEvent_AOEAttack::spawnAtTarget);
  // Operations can be bound to events in a template, so these methods may run at other points than
  // the ones this class calls them from.
  schema.Operation("SpawnAttackAreaIndicator", &ActionEvent_AOEAttack::SpawnAttackAreaIndicator);
  schema.Operation("StopAttackIndicatorTracking", &ActionEvent_AOEAttack::StopAttackIndicatorTracking);
  schema.Operation("HideAttackAreaIndicator", &ActionEvent_AOEAttack::HideAttackAreaIndicator);
  schema.Operation("DoDash", &ActionEvent_AOEAttack::DoDash);
  schema.Operation("DoDamagePoint", &ActionEvent_AOEAttack::DoDamagePoint);
}

void ActionEvent_AOEAttack::Validate(const Json& fields, Reader&) {
  RequireCompletionAtEndPoint(fields);
  if (!attack) fields.Fail("it needs an \"attack\"");
  // The default is OnAnticipationEnd, which deals no damage by itself, so a template that leaves
  // the field out must name DoDamagePoint. The search covers the whole text of the fields,
  // whichever event the name stands in.
  if (damagePoint != AnimationPoint::OnActionPoint && fields.Dump().find("DoDamagePoint") == std::string::npos) {
    fields.Fail("it deals no damage unless \"damagePoint\" is OnActionPoint or an event calls DoDamagePoint");
  }
  if (colliderType == AttackCollider::Sphere && sphereRadius <= 0) fields.Fail("a sphere needs a \"sphereRadius\"");
  // `attackPosition` already contains the offset and DoDamagePoint passes it on again for a box.
  // With an offset of 2 forward, the telegraph would lie 2 ahead and the damage 4 ahead.
  if (colliderType == AttackCollider::Box && spawnAttackAreaIndicator && offset != Vec3(0.f)) {
    fields.Fail("an \"offset\" parts a box's damage from its telegraph: move the object instead");
  }
}

const GameActor* ActionEvent_AOEAttack::Target() const { return OwnerOrCharacter()->Target; }

// With `spawnAtTarget` the offset is ignored, and without a target the area falls back to this
// object's own position.
Vec3 ActionEvent_AOEAttack::FindAttackPosition() const {
  if (!spawnAtTarget) return Position() + Object().Rotation() * offset;
  return Target() ? Target()->Position() : Position();
}

void ActionEvent_AOEAttack::DoAction() {
  // Must come first, because it assigns the `animator` that is used below.
  AnimatedEvent::DoAction();
  attackPosition = FindAttackPosition();
  // The target only decides whether to turn. The direction comes from `attackPosition`, which was
  // computed before the turn starts.
  if (!spawnAtTarget && rotateToTarget && characterActor->Target) {
    TweenRotation(characterActor->Object(), LookRotation(Flat(attackPosition - Position())), rotateTime)
        .WithEase(Ease::OutCirc)
        .Play();
  }
  animator->SetFloat(CharacterActor::anim_x, 0);
  animator->SetFloat(CharacterActor::anim_y, 0);
  if (spawnAttackAreaIndicator) SpawnAttackAreaIndicator();
}

void ActionEvent_AOEAttack::SpawnAttackAreaIndicator() {
  LogInfo("SAAI");
  if (trackTarget) isTracking = true;
  // Computed anew, so a spawn that an event triggers later also moves the area that will be
  // damaged.
  attackPosition = FindAttackPosition();
  const bool isBox = colliderType == AttackCollider::Box;
  // Disabled destroys the telegraph, so a component that is used again has to make a new one.
  if (!clonedAttackAreaIndicator || clonedAttackAreaIndicator->Object().IsDestroyed()) {
    GameObject& made = GetScene().Instantiate(isBox ? named::AttackIndicator_Box : named::AttackIndicator_Sphere,
                                              {&PoolingSystem::instance->Object()});
    clonedAttackAreaIndicator = made.GetComponent<AttackIndicator>();
  }
  // A box is laid flat by using its z as the second axis: a `boxSize` of (2, 1, 5) becomes (2, 5,
  // 0). A sphere passes its diameter on all axes.
  clonedAttackAreaIndicator->Set(isBox ? Vec3(boxSize.x, boxSize.z, 0.f) : Vec3(sphereRadius), attackPosition, anticipationTime,
                                 characterActor->Object().Rotation());
  clonedAttackAreaIndicator->Object().SetActive(true);
}

void ActionEvent_AOEAttack::HideAttackAreaIndicator() {
  if (clonedAttackAreaIndicator) clonedAttackAreaIndicator->Object().SetActive(false);
}

void ActionEvent_AOEAttack::Update() {
  // Read before the base update, which is where the flag drops when the run ends.
  const bool wasRunning = IsRunning();
  AnimatedEvent::Update();
  // A stagger can end the action before its blow, which must not leave the warning on the ground.
  if (wasRunning && !IsRunning()) HideAttackAreaIndicator();
  // Moves only the telegraph; `attackPosition` stays as it was. Without a target the telegraph
  // stays where it last lay.
  if (isTracking && clonedAttackAreaIndicator && Target()) clonedAttackAreaIndicator->Object().SetPosition(Target()->Position());
}

void ActionEvent_AOEAttack::Disabled() {
  if (clonedAttackAreaIndicator) clonedAttackAreaIndicator->Object().Destroy();
}

void ActionEvent_AOEAttack::DoAnticipationEnd() {
  isTracking = false;
  if (dashForward && dashPoint == AnimationPoint::OnAnticipationEnd) DoDash();
}

void ActionEvent_AOEAttack::DoDash() {
  LogInfo("Do Dash");
  isTracking = false;
  HideAttackAreaIndicator();
}

void ActionEvent_AOEAttack::DoActionPoint() {
  // The damage comes before the events, so listeners run after the hits have been dealt.
  if (damagePoint == AnimationPoint::OnActionPoint) DoDamagePoint();
  ActionPointEvents.Raise();
}

// Keeps no record of earlier calls: an event that calls it in addition to OnActionPoint deals the
// damage a second time.
void ActionEvent_AOEAttack::DoDamagePoint() {
  LogInfo("Damage Point");
  HideAttackAreaIndicator();
  isTracking = false;
  CharacterActor& character = *characterActor;
  // `sphereRadius` is a diameter, hence the half: a value of 3 searches within 1.5, to match the
  // telegraph.
  const std::vector<GameActor*> defenders =
      colliderType == AttackCollider::Box
          ? Attack::BoxCastAttackHit(attackPosition, character, boxSize, character.Object().Rotation() * offset)
          : Attack::SphereCastAttackHit(*OwnerOrCharacter(), attackPosition, sphereRadius * 0.5f);
  for (GameActor* defender : defenders) attack->AttackHit(character, *defender, Position());
  if (dashForward && dashPoint == AnimationPoint::OnActionPoint) DoDash();
}

void ActionEvent_SingleTargetAttack::Describe(Schema<ActionEvent_SingleTargetAttack>& schema) {
  schema.Extends<AnimatedEvent>();
  schema.Field("attack", &ActionEvent_SingleTargetAttack::attack);
}

void ActionEvent_SingleTargetAttack::Validate(const Json& fields, Reader&) {
  RequireCompletionAtEndPoint(fields);
  if (!attack) fields.Fail("it needs an \"attack\"");
}

void ActionEvent_SingleTargetAttack::DoActionPoint() {
  GameActor& attacker = *OwnerOrCharacter();
  // The target is read at the moment of the blow, so one picked during the wind-up is hit. Without
  // one the blow is skipped, but the action still goes on to its end point.
  if (!attacker.Target) return;
  attack->AttackHit(attacker, *attacker.Target, attacker.Position());
  LogInfo("DO ATTACK HIT");
}

}  // namespace grimvale
