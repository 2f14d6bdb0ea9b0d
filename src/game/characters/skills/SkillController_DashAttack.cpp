/*
 * Runs a dash whose animation and movement end separately: PlayAnimation is handed DoDash and
 * Release as callbacks, while the movement reports its arrival to HideHitBox. Until DoDash, Update
 * keeps turning the character towards the target. The hit box and the agent's obstacle avoidance
 * change together, and HideHitBox restores both when the dash arrives, is refused or is
 * interrupted.
 */
#include "game/characters/skills/SkillController_DashAttack.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {
namespace {

constexpr float kTurnRate = 50;

}  // namespace

REGISTER_CLASS(SkillController_DashAttack);

void SkillController_DashAttack::Describe(Schema<SkillController_DashAttack>& schema) {
  schema.Extends<AnimatedSkill>();
  schema.Field("hitBox", &SkillController_DashAttack::hitBox);
  schema.Field("dashDistance", &SkillController_DashAttack::dashDistance);
  schema.Field("dashSpeed", &SkillController_DashAttack::dashSpeed);
  schema.Field("dashOverGap", &SkillController_DashAttack::dashOverGap);
  schema.Field("DashStart", &SkillController_DashAttack::DashStart);
}

void SkillController_DashAttack::StartSkill() {
  Anticipation = true;
  characterActor->SetAttackState(true);
  owner->SetDashingState(true);
  PlayAnimation([this] { DoDash(); }, [this] { Release(); });
}

// The inherited Update is not called, so the base's cooldown countdown does not run here.
void SkillController_DashAttack::Update() {
  if (Anticipation && owner->Target)
    characterActor->LookDirection(owner->Target->Position() - characterActor->Position(), kTurnRate);
}

void SkillController_DashAttack::DoDash() {
  DashStart.Raise();
  Anticipation = false;
  hitBox->SetActive(true);
  characterActor->GetAgent()->obstacleAvoidance = ObstacleAvoidance::None;
  // Read once, so the goal is fixed when the dash begins: from (2, 0, 3), facing +z with a
  // distance of 5, it is (2, 0, 8).
  const Vec3 forward = Object().Forward();
  // Holds a Ref and tests it, because the movement can finish after the skill is gone.
  const auto arrived = [self = Ref(this)] {
    if (self) self->HideHitBox();
  };
  if (!characterActor->HandleTweenMovement(forward, Position() + forward * dashDistance, dashSpeed, Ease::Linear, !dashOverGap,
                                           arrived)) {
    HideHitBox();
  }
}

void SkillController_DashAttack::HideHitBox() {
  hitBox->SetActive(false);
  characterActor->GetAgent()->obstacleAvoidance = ObstacleAvoidance::Low;
}

void SkillController_DashAttack::Release() {
  characterActor->SetAttackState(false);
  characterActor->SetDashingState(false);
  RunCachedAction();
}

void SkillController_DashAttack::Interrupt() {
  AnimatedSkill::Interrupt();
  Anticipation = false;
  // An active hit box is the sign that a dash is under way. During the wind-up or after the
  // arrival there is no movement to stop.
  if (!characterActor || !hitBox || !hitBox->IsActiveSelf()) return;
  characterActor->KillDash();
  HideHitBox();
}

}  // namespace grimvale
