/*
 * Plays one animator state and reports its phases through callbacks in `eventActions`, while timed
 * events go to the template's bindings. Play resets the progress and starts the fade; Update then
 * waits for the state to be entered, moves the slow-downs, the action point and the end point
 * forward, and cancels the play once the state is left. Owner and animation data must be in place
 * before Play, which uses the animator unchecked.
 */
#include "game/combat/actions/StylizedAnimationEvent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/CharacterView.h"

namespace grimvale {

REGISTER_CLASS(StylizedAnimationEvent);

void StylizedAnimationEvent::Describe(Schema<StylizedAnimationEvent>& schema) {
  schema.Field("normalizedTimeEvents", &StylizedAnimationEvent::normalizedTimeEvents);
  schema.Field("animationData", &StylizedAnimationEvent::animationData);
  schema.Field("animator", &StylizedAnimationEvent::animator);
  schema.Field("characterView", &StylizedAnimationEvent::characterView);
  schema.Field("showDebugMessages", &StylizedAnimationEvent::showDebugMessages);
  schema.Operation("Play", &StylizedAnimationEvent::Play);
  schema.Operation("ResetState", &StylizedAnimationEvent::ResetState);
  schema.Operation("ReturnAnimationToNormal", &StylizedAnimationEvent::ReturnAnimationToNormal);
}

void StylizedAnimationEvent::Validate(const Json& fields, Reader&) {
  if (!animationData) fields.Fail("it needs \"animationData\"");
  // Leaving the state can take the time slightly past 1. At 1.02 the second loop stands at 0.02,
  // which an action point of 0 would already accept, while 0.1 does not.
  if (animationData->actionPoint < 0.1f) fields.Fail("keep \"actionPoint\" at 0.1 or more, or it fires again as the state ends");
}

void StylizedAnimationEvent::SetOwner(GameActor* actor) {
  const CharacterActor* character = actor ? actor->AsCharacter() : nullptr;
  if (!character) return;
  characterView = character->GetCharacterView();
  animator = character->animator;
}

void StylizedAnimationEvent::Play(float animMultiplier) {
  animationTriggered = true;
  animSpeedMultiplier = animMultiplier;
  ResetState();
  SetSpeed(animMultiplier);
  // These flags live in the events and not in `progress`, so ResetState does not clear them.
  for (NormalizedTimeEvent& event : normalizedTimeEvents) event.Triggered = false;
  animator->CrossFade(animationData->stateName, animationData->transitionDuration, animationData->layer,
                      animationData->startOffset);
}

// Leaves the animation's speed as it is and raises no TriggerOnAbort events; DoEndPoint does both
// jobs.
void StylizedAnimationEvent::Cancel() {
  animationTriggered = false;
  ResetState();
}

void StylizedAnimationEvent::SetSpeed(float speed) const {
  if (characterView) characterView->SetAbsoluteAnimationSpeed(speed);
}

void StylizedAnimationEvent::SetEventAction(AnimationEventType eventType, std::function<void()> action) {
  // A cleared phase stays registered, so that the debug messages still name it.
  eventActions[static_cast<size_t>(eventType)] = action ? std::move(action) : [] {};
}

void StylizedAnimationEvent::InvokeEventAction(AnimationEventType eventType) const {
  // A copy, because a callback may replace or clear itself.
  const auto action = eventActions[static_cast<size_t>(eventType)];
  if (!action) return;
  if (showDebugMessages) LogInfo("Invoking {}", EnumName(eventType));
  action();
}

void StylizedAnimationEvent::Update() {
  if (!animationTriggered || !animator) return;
  using enum AnimationEventType;
  const StylizedAnimationInfo& data = *animationData;
  const AnimatorStateInfo state = animator->CurrentState(data.layer);
  const bool inState = state.IsName(data.stateName);
  progress.normalizedTime = state.normalizedTime;
  if (inState && !std::exchange(progress.stateEntered, true)) InvokeEventAction(StateEnter);
  // Until the fade reaches the state, the time read above belongs to another state and must not
  // fire any phase.
  if (!progress.stateEntered) return;

  CheckSlowDown(progress.anticipation, data.anticipationPoint, data.anticipationDuration, AnticipationEnter, AnticipationExit);
  CheckActionPhase();
  // The follow-through waits for the wind-up to be over, so the two never set the speed against
  // each other. A duration of 0 turns it off.
  if (progress.anticipation.exited && data.followThroughDuration > 0) {
    CheckSlowDown(progress.followThrough, data.followThroughPoint, data.followThroughDuration, FollowThroughEnter,
                  FollowThroughExit);
  }
  // An interrupted play still reports its end point, unless it already has. The return skips timed
  // events that were not reached, as the time now belongs to another state.
  if (progress.stateEntered && !inState) {
    DoEndPoint();
    return Cancel();
  }
  // Capped at 1, so an `endPoint` of 1.5 acts like 1 and a looping state reports its end after the
  // first loop. The play itself goes on until the state is left.
  if (progress.normalizedTime >= std::min(1.f, data.endPoint)) DoEndPoint();
  for (NormalizedTimeEvent& event : normalizedTimeEvents) event.RaiseIfPassed(progress.normalizedTime);
}

// Takes one step per update: enter, count, or exit. With a duration of 0.5, a multiplier of 2, a
// view multiplier of 1 and frames of 0.1 seconds, the count goes 0.2, 0.4, 0.6, and the update
// after that exits.
void StylizedAnimationEvent::CheckSlowDown(SlowDown& phase, float point, float duration, AnimationEventType enter,
                                           AnimationEventType exit) {
  if (phase.exited) return;
  if (!phase.entered) {
    if (progress.normalizedTime < point) return;
    phase.entered = true;
    InvokeEventAction(enter);
    // Set after the callback, so it overrides a speed that the callback chose.
    SetSpeed(animationData->slowAmount);
  } else if (phase.timeElapsed <= duration) {
    phase.timeElapsed += DeltaTime() * (characterView ? characterView->AnimSpeedMultiplier : 1.f) * animSpeedMultiplier;
  } else {
    phase.exited = true;
    InvokeEventAction(exit);
    ReturnAnimationToNormal();
  }
}

void StylizedAnimationEvent::CheckActionPhase() {
  // Fires once per loop; the index starts at -1 so that loop 0 counts. With an action point of
  // 0.4, a time of 0.45 fires, 1.2 does not, and 1.45 fires again for loop 1.
  const int loop = FloorToInt(progress.normalizedTime);
  if (loop == progress.actionPointTriggeredLoopIndex ||
      progress.normalizedTime - static_cast<float>(loop) < animationData->actionPoint)
    return;
  progress.actionPointTriggeredLoopIndex = loop;
  InvokeEventAction(AnimationEventType::ActionPoint);
}

void StylizedAnimationEvent::DoEndPoint() {
  // The flag is set before the callback runs, so a callback that calls DoEndPoint itself returns
  // here at once.
  if (std::exchange(progress.endPointTriggered, true)) return;
  InvokeEventAction(AnimationEventType::EndPoint);
  // Goes back to plain speed, not to the multiplier given to Play.
  SetSpeed(1);
  for (const NormalizedTimeEvent& event : normalizedTimeEvents) {
    if (event.TriggerOnAbort) event.Events.Raise();
  }
}

}  // namespace grimvale
