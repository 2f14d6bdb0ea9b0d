/*
 * Keeps the clock of a started tween and turns it into progress for each step. Advance adds the
 * frame's time, finishes the legs that it covers and then places the steps within the present leg.
 * `shown` records how far each step has come, so one whose progress is unchanged is not written
 * again.
 */
#include "engine/animation/tween/RunningTween.h"

namespace engine {
namespace {

/// Frame times add up a hair short of a whole duration, which must not cost a further frame.
constexpr float kSlack = 1e-5f;

float ProgressAt(const TweenStep& step, float time) {
  return time >= step.start + step.duration - kSlack ? 1.f : Clamp01((time - step.start) / step.duration);
}

}  // namespace

RunningTween::RunningTween(Tween described) : tween(std::move(described)), progress(tween.steps.size()), elapsed(-tween.delay) {}

bool RunningTween::IsActive() const { return !ended && std::ranges::none_of(tween.owners, &RefBase::IsGone); }

bool RunningTween::IsOwnedBy(const Tracked& owner) const {
  return std::ranges::find(tween.owners, &owner, &RefBase::Target) != tween.owners.end();
}

void RunningTween::Advance(float scaledSeconds, float realSeconds) {
  if (paused || !IsActive()) return;
  elapsed += tween.unscaled ? realSeconds : scaledSeconds;
  if (elapsed < 0.f) return;
  const float duration = tween.duration;
  // After a very long frame an endless tween skips whole cycles instead of playing them.
  if (tween.loops == Tween::kForever && duration > 0.f && elapsed > 4.f * duration) elapsed = std::fmod(elapsed, 2.f * duration);

  while (elapsed >= duration - kSlack) {
    RunsBack() ? MoveBack(0) : MoveForward(duration);
    // A callback may have killed or rewound the tween, and then this leg must not be counted.
    if (!IsActive() || elapsed < duration - kSlack) return;
    // A tween of no length ends here even when endless, or the loop would never finish.
    if (++leg == tween.loops || duration <= kSlack) {
      ended = true;
      if (tween.onComplete) tween.onComplete();
      return;
    }
    // The slack can end a leg slightly early, and a negative remainder would count as delay.
    elapsed = std::max(0.f, elapsed - duration);
    if (!RunsBack()) MoveBack(-1);
  }
  RunsBack() ? MoveBack(duration - elapsed) : MoveForward(elapsed);
}

void RunningTween::MoveForward(float time) {
  for (size_t i = 0; i < tween.steps.size() && IsActive(); i++) {
    TweenStep& step = tween.steps[i];
    const float now = ProgressAt(step, time);
    if (time < step.start - kSlack || now == progress[i].shown) continue;
    progress[i].shown = now;
    // Read once only, so later legs and rewinds keep the same starting value.
    if (!std::exchange(progress[i].startRead, true) && step.read) step.from = step.read();
    if (step.write) step.write(step, Eased(step.ease, now));
    if (step.call) step.call();
  }
}

void RunningTween::MoveBack(float time) {
  // Going in reverse leaves the earliest step's value standing when several change the same thing.
  // Calls are not made on the way back.
  for (size_t i = tween.steps.size(); i-- > 0 && IsActive();) {
    const TweenStep& step = tween.steps[i];
    if (progress[i].shown < 0.f) continue;
    const float now = time < step.start ? -1.f : ProgressAt(step, time);
    if (std::exchange(progress[i].shown, now) != now && step.write) step.write(step, Eased(step.ease, now));
  }
}

void RunningTween::Rewind() {
  MoveBack(-1);
  elapsed = -tween.delay;
  leg = 0;
}

void RunningTween::ChangeEndValue(TweenValue to) {
  TweenStep& step = tween.steps.front();
  // Without `read`, the present value is worked out here: from 0 to 10, linear and shown at 0.4,
  // the new start is 4. With it, clearing the progress makes the step read again.
  if (!step.read && progress[0].shown >= 0.f) {
    step.from = step.At(Eased(step.ease, progress[0].shown));
  }
  step.to = to;
  progress[0] = {};
  elapsed = -tween.delay;
  leg = 0;
}

}  // namespace engine
