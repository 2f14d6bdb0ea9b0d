#include "game/characters/skills/AnimatedSkill.h"

#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

void AnimatedSkill::SetOwner(GameActor* actor) {
  if (owner) owner->OnDeathEvent.Unsubscribe(this, &AnimatedSkill::CarrierDied);
  SkillController_StylizedAnimationBase::SetOwner(actor);
  if (actor) actor->OnDeathEvent.Subscribe(this, &AnimatedSkill::CarrierDied);
  if (characterActor) characterActor->OnPostureBreakEvents.SubscribeOnce(this, &AnimatedSkill::Interrupt);
}

void AnimatedSkill::Interrupt() {
  CancelDelayedCalls();
  isCasting = false;
  if (!stylizedAnimatedEvent || !stylizedAnimatedEvent->IsPlaying()) return;
  // Its end still comes, because that is where a template takes its telegraph down.
  stylizedAnimatedEvent->SetEventAction(AnimationEventType::EndPoint, {});
  stylizedAnimatedEvent->DoEndPoint();
  stylizedAnimatedEvent->Cancel();
}

void AnimatedSkill::PlayAnimation(std::function<void()> atActionPoint, std::function<void()> atEndPoint) {
  // The animation may lie on another object, and outlive the skill.
  const auto whileAlive = [self = Ref(this)](std::function<void()> call) {
    return [self, call = std::move(call)] {
      if (self && call) call();
    };
  };
  stylizedAnimatedEvent->SetEventAction(AnimationEventType::ActionPoint, whileAlive(std::move(atActionPoint)));
  stylizedAnimatedEvent->SetEventAction(AnimationEventType::EndPoint, whileAlive(std::move(atEndPoint)));
  stylizedAnimatedEvent->Play();
}

}  // namespace grimvale
