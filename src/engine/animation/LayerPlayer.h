#pragma once

#include <array>
#include <span>

#include "engine/animation/AnimatorController.h"

namespace engine {

/// What a layer is doing at one moment.
struct AnimatorStateInfo {
  bool IsName(std::string_view state) const { return name == state; }

  /// Empty for a layer that does not exist.
  std::string_view name;
  /// Passes through the state so far; it keeps growing past 1, whether or not the clip loops.
  float normalizedTime = 0;
  /// The seconds of one pass at speed 1.
  float length = 0;
};

/// What advancing the layers gave, for the animator to act on once they are all up to date.
struct AnimationOutput {
  std::vector<const AnimationEvent*> events;
  Vec3 move{0};
  float turn = 0;
};

/// The state machine of one layer of one animator.
class LayerPlayer {
 public:
  using Parameters = std::span<const float>;

  LayerPlayer(const AnimatorController& controller, const AnimatorLayer& layer);

  /// These two say whether the layer has the state.
  bool Play(std::string_view state, std::optional<float> startTime);
  bool CrossFade(std::string_view state, float length, float startTime);

  AnimatorStateInfo Current() const { return {current.state->name, current.time, current.length}; }
  bool IsInTransition() const { return other.has_value(); }

  /// Takes out of `triggers` the one that it follows.
  void Advance(float seconds, Parameters parameters, std::vector<std::string>& triggers, AnimationOutput& output);
  /// Writes its clips over what the layers below left in `pose`.
  void Pose(std::vector<float>& pose) const;

 private:
  struct Playhead {
    const AnimatorState* state;
    float time = 0;
    float length = 1;
    /// Whether it has not advanced yet, so that an event exactly at its start is still due.
    bool fresh = true;
    std::array<float, AnimatorState::kMostMotions> weights{1};
  };
  enum class Fade { Requested, Exit, Restart };

  Playhead Begin(size_t state, float time) const;
  void BeginFade(size_t state, float length, float startTime, Fade kind);
  void FollowTransitions(std::vector<std::string>& triggers);
  void Blend(Playhead& head, float seconds, Parameters parameters) const;
  /// Returns the state's speed.
  float Advance(Playhead& head, float seconds, Parameters parameters, float share, bool heard, AnimationOutput& output) const;
  void Pose(const Playhead& head, std::vector<float>& pose) const;
  float ShareOfOther() const;

  const AnimatorController* controller;
  const AnimatorLayer* layer;
  Playhead current;
  /// The state that is fading in or, after a restart, the earlier pass that is fading out.
  std::optional<Playhead> other;
  Fade fade = Fade::Requested;
  float fadeSeconds = 0, fadeElapsed = 0;
  /// Whether the game has had a frame in which to see the current state at its exit time.
  bool endSeen = false;
};

}  // namespace engine
