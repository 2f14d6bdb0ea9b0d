/*
 * Runs two channelled skills whose length is set by a timer and not by their animation. Starting
 * one plays the animation and schedules the release; the release, or an interruption before it,
 * raises the event that tells listeners the channel is over.
 */
#include "game/characters/skills/ChannelSkills.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

using ThousandEyesInvoke = SkillController_StylizedAnimationBase_ThousandEyesInvoke;

REGISTER_CLASS(SkillController_ChannelingAttack);
REGISTER_CLASS(SkillController_StylizedAnimationBase_ThousandEyesInvoke);

void SkillController_ChannelingAttack::Describe(Schema<SkillController_ChannelingAttack>& schema) {
  schema.Extends<AnimatedSkill>();
  schema.Field("channelDuration", &SkillController_ChannelingAttack::channelDuration);
  schema.Field("ReleaseEvents", &SkillController_ChannelingAttack::ReleaseEvents);
}

void SkillController_ChannelingAttack::StartSkill() {
  // No end callback is given, so the end of the animation does not finish the cast.
  PlayAnimation([this] { DoActionPointEvents(); });
  // Drops a release still waiting from an earlier cast, which would otherwise cut this one short.
  CancelDelayedCalls();
  CallLater(channelDuration, [this] { Release(); });
}

void SkillController_ChannelingAttack::DoActionPointEvents() {
  AnimatedSkill::DoActionPointEvents();
  LogInfo("CHANNELING ATTACK STARTED");
}

void SkillController_ChannelingAttack::Release() {
  AnimatedSkill::Release();
  // The animation may still be running when the time is up, so the carrier is led back to his
  // default state.
  if (characterActor) characterActor->animator->CrossFade(CharacterActor::ANIMSTATENAME_DEFAULT, 0.1f);
  ReleaseEvents.Raise();
}

void SkillController_ChannelingAttack::Interrupt() {
  // Read first, because the base class clears the flag.
  const bool wasChanneling = isCasting;
  AnimatedSkill::Interrupt();
  if (wasChanneling) ReleaseEvents.Raise();
}

void ThousandEyesInvoke::Describe(Schema<ThousandEyesInvoke>& schema) {
  schema.Extends<AnimatedSkill>();
  schema.Field("channelDuration", &ThousandEyesInvoke::channelDuration);
}

void ThousandEyesInvoke::DoAction() {
  InitSkill();
  OnThousandInvokeSkillUsed.Raise();
  thousandEyeIsInvoking = isInvoking = true;
}

void ThousandEyesInvoke::StartSkill() {
  PlayAnimation([this] { DoActionPointEvents(); });
  CancelDelayedCalls();
  CallLater(channelDuration, [this] { Release(); });
}

void ThousandEyesInvoke::Release() {
  AnimatedSkill::Release();
  stylizedAnimatedEvent->animator->Play(CharacterActor::ANIMSTATENAME_DEFAULT);
  EndInvocation();
}

void ThousandEyesInvoke::Interrupt() {
  AnimatedSkill::Interrupt();
  // The static flag is shared by all carriers. The member tells whether this one set it, so that
  // interrupting an idle skill does not end another's channel.
  if (isInvoking) EndInvocation();
}

void ThousandEyesInvoke::EndInvocation() {
  // Listeners run before the flags are cleared, and still see the invocation as active.
  OnThousandInvokeSkillEnd.Raise();
  thousandEyeIsInvoking = isInvoking = false;
}

}  // namespace grimvale
