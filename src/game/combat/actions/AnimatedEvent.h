#pragma once

#include "game/combat/actions/GameActorAction.h"

namespace engine {
class Animator;
}

namespace grimvale {

NAMED_ENUM(CachedActionPoint, ActionPoint, EndPoint);

/// Plays an animator state and cuts it into a slowed wind-up, the blow, a slowed follow-through and the end.
/// Points are in the state's normalised time.
class AnimatedEvent : public CharacterAction {
 public:
  static void Describe(Schema<AnimatedEvent>& schema);

  void DoAction() override;

  bool IsRunning() const { return animationTriggered; }
  bool FollowThroughTriggered() const { return progress.followthroughTriggered; }
  bool EndTriggered() const { return progress.endTriggered; }
  float AnticipationTimeElapsed() const { return progress.anticipationTimeElapsed; }
  void SetAnticipationEndAction(std::function<void()> action) { anticipationEndAction = std::move(action); }
  void SetFollowThroughStartAction(std::function<void()> action) { followThroughStartAction = std::move(action); }

  Event<> OnAnticipationEnter, OnAnticipationExit, ActionPointEvents, FollowThroughEvents, EndPointEvents;

 protected:
  virtual void PlayAnimationState();
  virtual void OnDoAction() {}
  virtual void DoStateEntered() {}
  virtual void DoAnticipationEnd();
  virtual void DoActionPoint();
  virtual void DoEndPoint();
  void Update() override;
  /// For actions that never report at their action point: fails a template whose tree would wait for ever.
  void RequireCompletionAtEndPoint(const Json& fields) const;

  /// The character's, taken as each run begins.
  Ref<Animator> animator;
  /// Seconds from the state's entry until the wind-up returns to full speed.
  float anticipationTime = 0;

 private:
  /// How far the current run has come.
  struct Progress {
    bool stateEntered = false, anticipationTriggered = false, anticipationDeTriggered = false, attackTriggered = false,
         followthroughTriggered = false, endTriggered = false;
    float anticipationTimeElapsed = 0, followThroughStartTime = 0;
  };

  void PassPoints(float normalizedTime);
  void FollowThrough(float normalizedTime);
  void SetSpeed(float speed) const;

  std::string stateName = "Attack";
  int layer = 0;
  /// The animation's speed during wind-up and follow-through.
  float slowAmount = 0.2f;
  /// Where the state begins, and the length of the fade into it.
  float startOffset = 0, transitionDuration = 0;
  /// Where the wind-up slows down, where the blow lands and where the action ends.
  float anticipationPoint = 0, actionPoint = 0, endPoint = 1;
  /// Slows down again from `followthroughPoint`, for `followThroughTime` seconds.
  bool useFollowthrough = false;
  float followthroughPoint = 0, followThroughTime = 0;
  /// Roots the character while the state is within `RootRange`.
  bool SetCharacterRoot = false;
  Vec2 RootRange{0.f};
  /// When a sequence moves on to its next action.
  CachedActionPoint cachedActionPoint = CachedActionPoint::ActionPoint;

  bool animationTriggered = false;
  Progress progress;
  std::function<void()> anticipationEndAction, followThroughStartAction;
};

}  // namespace grimvale
