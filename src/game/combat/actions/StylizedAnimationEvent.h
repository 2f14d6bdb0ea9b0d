#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/actions/NormalizedTimeEvent.h"
#include "game/combat/actions/StylizedAnimationInfo.h"
#include "game/combat/actors/IOwnerSettable.h"

namespace engine {
class Animator;
}

namespace grimvale {

class CharacterView;

NAMED_ENUM(AnimationEventType, StateEnter, AnticipationEnter, AnticipationExit, ActionPoint, FollowThroughEnter,
           FollowThroughExit, EndPoint);

/// Plays the animation of a skill or a pet, and reports its phases to code and its timed events to the template.
class StylizedAnimationEvent : public Component, public IOwnerSettable {
 public:
  static void Describe(Schema<StylizedAnimationEvent>& schema);

  /// Takes a character's animator and view. For any other owner those of the template stay.
  void SetOwner(GameActor* actor) final;
  void Play(float animMultiplier = 1);
  /// Replaces the phase's callback; an empty one clears it.
  void SetEventAction(AnimationEventType eventType, std::function<void()> action);
  void InvokeEventAction(AnimationEventType eventType) const;
  /// Ends the play as far as its listeners are concerned. Acts once for each play.
  void DoEndPoint();
  /// Forgets how far the play has come, without stopping it.
  void ResetState() { progress = {}; }
  /// Stops the play without telling any listener, for a carrier that has died.
  void Cancel();
  void ReturnAnimationToNormal() const { SetSpeed(animSpeedMultiplier); }

  bool IsPlaying() const { return animationTriggered; }
  bool StateEntered() const { return progress.stateEntered; }
  /// It keeps growing past 1 in a looping state.
  float NormalizedTime() const { return progress.normalizedTime; }

  std::vector<NormalizedTimeEvent> normalizedTimeEvents;
  /// The name of a file in content/settings, or written in place.
  const StylizedAnimationInfo* animationData = nullptr;
  Ref<Animator> animator;
  Ref<CharacterView> characterView;

 protected:
  virtual void CheckActionPhase();

 private:
  /// A stretch of the animation that plays slowly.
  struct SlowDown {
    bool entered = false, exited = false;
    float timeElapsed = 0;
  };
  struct Progress {
    bool stateEntered = false, endPointTriggered = false;
    float normalizedTime = 0;
    SlowDown anticipation, followThrough;
    int actionPointTriggeredLoopIndex = -1;
  };

  void Update() override;
  void Validate(const Json& fields, Reader& reader) override;
  void CheckSlowDown(SlowDown& phase, float point, float duration, AnimationEventType enter, AnimationEventType exit);
  void SetSpeed(float speed) const;

  /// Logs each phase that has a callback.
  bool showDebugMessages = false;

  float animSpeedMultiplier = 1;
  bool animationTriggered = false;
  Progress progress;
  std::array<std::function<void()>, static_cast<size_t>(AnimationEventType::EndPoint) + 1> eventActions;
};

}  // namespace grimvale
