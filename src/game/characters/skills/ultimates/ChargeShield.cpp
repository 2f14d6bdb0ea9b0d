/*
 * Runs a charge that takes over the input until it is released. StartSkill pays, claims the input,
 * sets the attack and dash states and plays the animation; DoDash opens the hit box and moves the
 * character; Release undoes the states and gives the gestures back. EndSkill cuts a charge short
 * and goes through the same Release, with `isCharging` telling whether there is one to end.
 */
#include "game/characters/skills/ultimates/ChargeShield.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/actions/StylizedAnimationEvent.h"
#include "game/interface/input/InputManager.h"

namespace grimvale {

REGISTER_CLASS(ChargeShield);

void ChargeShield::Describe(Schema<ChargeShield>& schema) {
  schema.Extends<SkillController_StylizedAnimationBase>();
  schema.Field("hitBox", &ChargeShield::hitBox);
  schema.Field("dashDistance", &ChargeShield::dashDistance);
  schema.Field("dashSpeed", &ChargeShield::dashSpeed);
  schema.Field("dashOverGap", &ChargeShield::dashOverGap);
  schema.Field("DashStart", &ChargeShield::DashStart);
}

void ChargeShield::StartSkill() {
  // Tested before anything changes, so a refused start leaves no mana, input or state to restore.
  if (GetTime().scale == 0 || !characterActor) return;
  isCharging = true;
  // Paid at the start, and EndSkill gives nothing back, so a charge that is cut short costs the
  // full price.
  characterActor->SetMana(-GetSkillData()->ManaCost);
  InputManager::instance->SetIControllable(&Object());
  characterActor->SetAttackState(true);
  characterActor->SetDashingState(true);
  // Comes last, so the flag and the states are in place before an animation callback can release
  // them.
  SkillController_StylizedAnimationBase::StartSkill();
}

void ChargeShield::DoDash() {
  DashStart.Raise();
  hitBox->SetActive(true);
  characterActor->GetAgent()->obstacleAvoidance = ObstacleAvoidance::None;
  const Vec3 forward = characterActor->Object().Forward();
  const bool moves = characterActor->HandleTweenMovement(forward, characterActor->Position() + forward * dashDistance, dashSpeed,
                                                         Ease::Linear, !dashOverGap, [self = Ref(this)] {
                                                           if (self) self->HideHitBox();
                                                         });
  // Without a movement there is no arrival to wait for, so the box and the avoidance are reset at
  // once.
  if (!moves) HideHitBox();
}

void ChargeShield::HideHitBox() {
  hitBox->SetActive(false);
  characterActor->GetAgent()->obstacleAvoidance = ObstacleAvoidance::Low;
}

// Unlike the base's Release, this leaves `isCasting` set, so the cooldown goes on counting after
// the charge.
void ChargeShield::Release() {
  isCharging = false;
  characterActor->SetAttackState(false);
  characterActor->SetDashingState(false);
  HeroPlayer::ReturnGestures();
  RunCachedAction();
}

void ChargeShield::EndSkill() {
  // Once Release has cleared the flag, a further call does nothing, so the states and gestures are
  // not handed back twice.
  if (!isCharging || !characterActor) return;
  stylizedAnimatedEvent->Cancel();
  characterActor->KillDash();
  HideHitBox();
  // Comes after the animation and the dash are stopped, because the cached action it runs may
  // start something that those calls would otherwise cut off.
  Release();
}

}  // namespace grimvale
