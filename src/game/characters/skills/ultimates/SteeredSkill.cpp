/*
 * Runs an ultimate for a set time. StartSkill pays, takes the gestures and calls Begin; Update
 * moves the hero and calls Step each frame; EndSkill calls Finish and hands back what was taken.
 */
#include "game/characters/skills/ultimates/SteeredSkill.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/interface/input/InputManager.h"

namespace grimvale {

void SteeredSkill::Describe(Schema<SteeredSkill>& schema) {
  schema.Extends<SkillController_CharacterActorBase>();
  schema.Field("movementPenalty", &SteeredSkill::movementPenalty);
}

void SteeredSkill::StartSkill() {
  if (!TryPay()) return;
  isActive = true;
  skillStartTime = Now();
  InputManager::instance->SetIControllable(&Object());
  // Everyone else gives way to him.
  agentOriginalPriortiy = std::exchange(characterActor->GetAgent()->avoidancePriority, 0);
  Begin();
}

void SteeredSkill::Update() {
  if (!isActive || !characterActor) return;
  characterActor->MoveAgent(characterActor->Object().Forward(), movementPenalty, true);
  Step();
  // With a Duration of 3, a skill started at 10 s ends in the first frame past 13 s.
  if (Now() > skillStartTime + Duration()) EndSkill();
}

void SteeredSkill::Dragging(Vec3 direction) {
  if (characterActor) characterActor->LookDirection(Normalized(direction), TurnSpeed());
}

void SteeredSkill::EndSkill() {
  // Clearing the flag first makes a second call do nothing, so a priority that was never saved is
  // not restored.
  if (!std::exchange(isActive, false)) return;
  Finish();
  // Comes before the character check, so that the gestures go back even when the hero is gone.
  HeroPlayer::ReturnGestures();
  if (!characterActor) return;
  characterActor->GetAgent()->avoidancePriority = agentOriginalPriortiy;
  characterActor->animator->SetFloat(CharacterActor::anim_y, 0);
}

}  // namespace grimvale
