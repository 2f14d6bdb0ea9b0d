#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

class TweenHandle;
class TweenRunner;

/// What a looping tween does at its end: begin again, or run back.
NAMED_ENUM(LoopType, Restart, Yoyo);

/// A number, vector or colour, as a tween carries it.
struct TweenValue {
  TweenValue(float value = 0) : parts(value) {}
  TweenValue(Vec2 value) : parts(value, 0, 0) {}
  TweenValue(Vec3 value) : parts(value, 0) {}
  TweenValue(Vec4 value) : parts(value) {}
  TweenValue(Color value) : parts(value.Rgba()) {}

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, float>) {
      return parts.x;
    } else if constexpr (std::is_same_v<T, Color>) {
      return {parts.r, parts.g, parts.b, parts.a};
    } else {
      return T(parts);
    }
  }

  Vec4 parts;
};

/// One change of one value, or, without `write`, a call.
struct TweenStep {
  TweenValue At(float t) const { return t == 1.f ? to : TweenValue(LerpUnclamped(from.parts, to.parts, t)); }

  RefBase target;
  /// Gives the starting value, when the step's time comes.
  std::function<TweenValue()> read;
  /// Shows the eased progress `t`.
  std::function<void(const TweenStep& step, float t)> write;
  TweenValue from, to;
  float start = 0, duration = 0;
  Ease ease = Ease::OutQuad;
  std::function<void()> call;
};

/// A change over time that has not started yet. Make one with a function of Tweens.h, adjust it, and Play it:
/// `pop = TweenScale(view, 1, 0.18f).WithEase(Ease::OutBack).Unscaled().OnComplete([this] { Shown(); }).Play();`
/// It runs on inactive objects, and ends silently, callbacks included, once any of its targets is gone.
class [[nodiscard]] Tween {
 public:
  static constexpr int kForever = -1;

  Tween(TweenRunner& runner, TweenStep step);

  /// For everything that it holds so far. Out-quad unless said.
  Tween&& WithEase(Ease ease) &&;
  /// Waits first, once. The starting value is read after the wait.
  Tween&& Delay(float seconds) &&;
  /// How many legs it runs: there and back is 2 with Yoyo.
  Tween&& Loops(int count, LoopType type = LoopType::Restart) &&;
  /// Runs on real time, so it plays while the game is paused.
  Tween&& Unscaled(bool unscaled = true) &&;
  /// Called after the last leg, when the handle already reads inactive.
  Tween&& OnComplete(std::function<void()> call) &&;
  /// Also ends with `owner`, and with KillTweens(owner). Needed when a callback uses something that the target may outlive.
  Tween&& LinkTo(const Tracked& owner) &&;

  // Sequences. A tween that is added keeps its ease, delay and callback; loops and time scale are those of the whole.
  Tween&& Then(Tween next) &&;
  /// Starts together with what was added last.
  Tween&& With(Tween other) &&;
  Tween&& ThenWait(float seconds) &&;
  Tween&& ThenCall(std::function<void()> call) &&;

  /// Starts it. One that takes no time at all completes inside this call.
  TweenHandle Play() &&;

 private:
  friend class RunningTween;

  void Insert(Tween other, float at);

  TweenRunner* runner;
  std::vector<TweenStep> steps;
  std::vector<RefBase> owners;
  std::function<void()> onComplete;
  float delay = 0, duration, lastStart = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
};

class RunningTween;

/// Controls a tween that was started. Every call is harmless once the tween has ended, or on a handle to nothing. Dropping
/// the handle leaves the tween running.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<RunningTween> tween) : tween(std::move(tween)) {}

  /// Neither completed nor killed; it may be paused or in its delay.
  bool IsActive() const { return Active() != nullptr; }
  bool IsPlaying() const;
  /// Ends it where it is, without its callback.
  void Kill() const;
  void Pause() const;
  void Resume() const;
  /// Puts the starting values back and pauses.
  void Rewind() const;
  /// Puts the starting values back and plays again, delay included.
  void Restart() const;
  /// Heads for another end from the present value, taking its delay and whole duration again. For a single change only.
  void ChangeEndValue(TweenValue to) const;

 private:
  std::shared_ptr<RunningTween> Active() const;

  std::weak_ptr<RunningTween> tween;
};

}  // namespace engine
