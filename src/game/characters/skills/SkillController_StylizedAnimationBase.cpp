/*
 * Lets an animation time the skill: StartSkill hooks two callbacks and plays, the action point
 * takes the mana, and the end point calls Release. The mana was only tested when the cast began,
 * so a cast that never reaches its action point costs nothing.
 */
#include "game/characters/skills/SkillController_StylizedAnimationBase.h"

#include "engine/scene/Schema.h"
#include "game/combat/actions/StylizedAnimationEvent.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

REGISTER_CLASS(SkillController_StylizedAnimationBase);

void SkillController_StylizedAnimationBase::Describe(Schema<SkillController_StylizedAnimationBase>& schema) {
  schema.Extends<SkillController_CharacterActorBase>();
  schema.Field("stylizedAnimatedEvent", &SkillController_StylizedAnimationBase::stylizedAnimatedEvent);
  schema.Operation("Release", &SkillController_StylizedAnimationBase::Release);
}

void SkillController_StylizedAnimationBase::Validate(const Json& fields, Reader& reader) {
  SkillController_CharacterActorBase::Validate(fields, reader);
  // StartSkill uses the animation without a test, so a template that lacks one is refused here.
  if (!stylizedAnimatedEvent) fields.Fail("it needs a \"stylizedAnimatedEvent\"");
  if (ReleaseStopsCooldown()) RequireNoCooldown(fields);
}

void SkillController_StylizedAnimationBase::StartSkill() {
  // The animation may lie on another object, and outlive the skill.
  const Ref<SkillController_StylizedAnimationBase> self = this;
  // The callbacks go through virtual methods, so a subclass changes either moment by overriding
  // the method, without hooking the event again.
  stylizedAnimatedEvent->SetEventAction(AnimationEventType::ActionPoint, [self] {
    if (self) self->DoActionPointEvents();
  });
  stylizedAnimatedEvent->SetEventAction(AnimationEventType::EndPoint, [self] {
    if (self) self->Release();
  });
  stylizedAnimatedEvent->Play();
}

void SkillController_StylizedAnimationBase::DoActionPointEvents() {
  const int cost = GetSkillData()->ManaCost;
  // SetMana takes a change, not a new total: a cost of 30 passes -30.
  if (characterActor && cost > 0) characterActor->SetMana(-cost);
}

void SkillController_StylizedAnimationBase::Release() {
  // Cleared before the cached action runs, so if that action casts the skill again, the new cast
  // keeps its flag.
  isCasting = false;
  RunCachedAction();
}

}  // namespace grimvale
