/*
 * Runs an action as a pass over the normalised time of one animator state. DoAction clears
 * `progress` and starts the fade; from then on Update polls the animator, and PassPoints checks
 * the points in a fixed order and calls virtual hooks that subclasses replace. The flags in
 * `progress` keep a point from firing twice in a run. The action counts as running until the
 * animator is back in the default state, not just until the end point.
 */
#include "game/combat/actions/AnimatedEvent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/CharacterView.h"

namespace grimvale {
namespace {

/// True the first time that it is asked with `reached` set.
bool FirstTime(bool& done, bool reached) { return reached && !std::exchange(done, true); }

}  // namespace

REGISTER_CLASS(AnimatedEvent);

void AnimatedEvent::Describe(Schema<AnimatedEvent>& schema) {
  schema.Extends<CharacterAction>();
  schema.Field("stateName", &AnimatedEvent::stateName);
  schema.Field("layer", &AnimatedEvent::layer);
  schema.Field("slowAmount", &AnimatedEvent::slowAmount);
  schema.Field("startOffset", &AnimatedEvent::startOffset);
  schema.Field("transitionDuration", &AnimatedEvent::transitionDuration);
  schema.Field("anticipationTime", &AnimatedEvent::anticipationTime);
  schema.Field("anticipationPoint", &AnimatedEvent::anticipationPoint);
  schema.Field("actionPoint", &AnimatedEvent::actionPoint);
  schema.Field("useFollowthrough", &AnimatedEvent::useFollowthrough);
  schema.Field("followThroughTime", &AnimatedEvent::followThroughTime);
  schema.Field("followthroughPoint", &AnimatedEvent::followthroughPoint);
  schema.Field("endPoint", &AnimatedEvent::endPoint);
  schema.Field("OnAnticipationEnter", &AnimatedEvent::OnAnticipationEnter);
  schema.Field("OnAnticipationExit", &AnimatedEvent::OnAnticipationExit);
  schema.Field("ActionPointEvents", &AnimatedEvent::ActionPointEvents);
  schema.Field("FollowThroughEvents", &AnimatedEvent::FollowThroughEvents);
  schema.Field("EndPointEvents", &AnimatedEvent::EndPointEvents);
  schema.Field("SetCharacterRoot", &AnimatedEvent::SetCharacterRoot);
  schema.Field("RootRange", &AnimatedEvent::RootRange);
  schema.Field("cachedActionPoint", &AnimatedEvent::cachedActionPoint);
}

// The field defaults to ActionPoint, so a template that leaves it out fails as well.
void AnimatedEvent::RequireCompletionAtEndPoint(const Json& fields) const {
  if (cachedActionPoint != CachedActionPoint::EndPoint)
    fields.Fail("\"cachedActionPoint\" must be EndPoint, or a tree waits for ever");
}

void AnimatedEvent::DoAction() {
  animator = characterActor->animator;
  // Undoes a slow-down that a run cut off halfway may have left behind.
  SetSpeed(1);
  animationTriggered = true;
  progress = {};
  PlayAnimationState();
  OnDoAction();
}

void AnimatedEvent::PlayAnimationState() { animator->CrossFade(stateName, transitionDuration, layer, startOffset); }

void AnimatedEvent::SetSpeed(float speed) const { characterActor->GetCharacterView()->SetAbsoluteAnimationSpeed(speed); }

void AnimatedEvent::Update() {
  if (!animationTriggered) return;
  const AnimatorStateInfo state = animator->CurrentState(layer);
  if (state.IsName(stateName)) PassPoints(state.normalizedTime);
  // Needs `stateEntered`, because the default state can still be current while the fade begins,
  // which would end the run at once. A state that is left before `endPoint` ends the run without
  // DoEndPoint, so a cached action waiting for that point does not run.
  if (progress.stateEntered && state.IsName(CharacterActor::ANIMSTATENAME_DEFAULT)) {
    animationTriggered = false;
    characterActor->isRooted = false;
  }
}

void AnimatedEvent::PassPoints(float normalizedTime) {
  if (FirstTime(progress.stateEntered, true)) DoStateEntered();
  // Counts from the state's entry, not from `anticipationPoint`, and scales with the character's
  // speed: at a modified speed of 2, an `anticipationTime` of 0.5 is used up after 0.25 seconds.
  progress.anticipationTimeElapsed += DeltaTime() * characterActor->GetModifiedAnimationSpeed();

  if (FirstTime(progress.anticipationTriggered, normalizedTime >= anticipationPoint)) {
    SetSpeed(slowAmount);
    OnAnticipationEnter.Raise();
  }
  if (FirstTime(progress.anticipationDeTriggered,
                progress.anticipationTriggered && progress.anticipationTimeElapsed >= anticipationTime)) {
    SetSpeed(1);
    DoAnticipationEnd();
  }
  // Does not wait for the wind-up to end. A long frame can pass several points, which then fire in
  // the order of these checks.
  if (FirstTime(progress.attackTriggered, normalizedTime >= actionPoint)) DoActionPoint();
  if (FirstTime(progress.endTriggered, normalizedTime >= endPoint)) DoEndPoint();
  if (useFollowthrough) FollowThrough(normalizedTime);
  // Both ends are included: with a range of 0.2 to 0.6 the character is rooted at 0.6 and free at
  // 0.61. Update clears the flag when the run ends, in case the state is left inside the range.
  if (SetCharacterRoot) characterActor->isRooted = RootRange.x <= normalizedTime && normalizedTime <= RootRange.y;
}

void AnimatedEvent::FollowThrough(float normalizedTime) {
  if (FirstTime(progress.followthroughTriggered, normalizedTime >= followthroughPoint)) {
    if (followThroughStartAction) followThroughStartAction();
    SetSpeed(slowAmount);
    progress.followThroughStartTime = Now();
    FollowThroughEvents.Raise();
  }
  if (progress.followthroughTriggered && Now() > progress.followThroughStartTime + followThroughTime) SetSpeed(1);
}

void AnimatedEvent::DoAnticipationEnd() {
  OnAnticipationExit.Raise();
  if (anticipationEndAction) anticipationEndAction();
}

void AnimatedEvent::DoActionPoint() {
  // The events come first, because the cached action may already start the next action.
  ActionPointEvents.Raise();
  if (!cachedAction || cachedActionPoint != CachedActionPoint::ActionPoint) return;
  RunCachedAction();
  LogInfo("DO CACHED ACTION AT ACTION POINT.");
}

void AnimatedEvent::DoEndPoint() {
  EndPointEvents.Raise();
  if (!cachedAction || cachedActionPoint != CachedActionPoint::EndPoint) return;
  RunCachedAction();
  LogInfo("DO CACHED ACTION AT END POINT.");
}

}  // namespace grimvale
