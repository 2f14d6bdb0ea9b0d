/*
 * Builds a tween as a flat list of timed steps. The sequencing methods shift an added tween's
 * steps onto the timeline of the whole, where `duration` marks the end and `lastStart` the place
 * at which a following With joins. Play moves the description into a RunningTween, which the
 * runner owns and the handle refers to only weakly.
 */
#include "engine/animation/tween/Tween.h"

#include "engine/animation/tween/RunningTween.h"
#include "engine/animation/tween/TweenRunner.h"

namespace engine {

Tween::Tween(TweenRunner& runner, TweenStep step) : runner(&runner), owners{step.target} {
  duration = step.duration = std::max(0.f, step.duration);
  steps.push_back(std::move(step));
}

Tween&& Tween::WithEase(Ease ease) && {
  for (TweenStep& step : steps) step.ease = ease;
  return std::move(*this);
}

Tween&& Tween::Delay(float seconds) && {
  delay = std::max(0.f, seconds);
  return std::move(*this);
}

Tween&& Tween::Loops(int count, LoopType type) && {
  loops = count < 0 ? kForever : std::max(1, count);
  loopType = type;
  return std::move(*this);
}

Tween&& Tween::Unscaled(bool on) && {
  unscaled = on;
  return std::move(*this);
}

Tween&& Tween::OnComplete(std::function<void()> call) && {
  onComplete = std::move(call);
  return std::move(*this);
}

Tween&& Tween::LinkTo(const Tracked& owner) && {
  owners.emplace_back(nullptr, &owner);
  return std::move(*this);
}

void Tween::Insert(Tween other, float at) {
  // Set before the delay is added, so a following With starts alongside this tween's delay, not
  // after it.
  lastStart = at;
  at += other.delay;
  // The callback becomes a step of no length at the added tween's end, pushed before the loop so
  // that it is shifted with the others.
  if (other.onComplete) other.steps.push_back({.start = other.duration, .call = std::move(other.onComplete)});
  for (TweenStep& step : other.steps) {
    step.start += at;
    steps.push_back(std::move(step));
  }
  owners.insert(owners.end(), other.owners.begin(), other.owners.end());
  // Added at 1 with a delay of 0.2 and a length of 0.5, a tween stretches the whole to 1.7, unless
  // it was longer already.
  duration = std::max(duration, at + other.duration);
}

Tween&& Tween::Then(Tween next) && {
  Insert(std::move(next), duration);
  return std::move(*this);
}

Tween&& Tween::With(Tween other) && {
  // The first tween's delay holds up the whole, so it becomes a late start of its own steps.
  if (delay > 0.f && steps.size() == 1) {
    steps[0].start = delay;
    duration += std::exchange(delay, 0.f);
  }
  Insert(std::move(other), lastStart);
  return std::move(*this);
}

Tween&& Tween::ThenWait(float seconds) && {
  lastStart = duration;
  duration += std::max(0.f, seconds);
  return std::move(*this);
}

Tween&& Tween::ThenCall(std::function<void()> call) && {
  steps.push_back({.start = duration, .call = std::move(call)});
  return std::move(*this);
}

TweenHandle Tween::Play() && {
  TweenRunner& host = *runner;
  // Worked out before the move below. An instant tween never enters the runner, so its handle is
  // already dead on return.
  const bool instant = delay + duration <= 0.f;
  const auto running = std::make_shared<RunningTween>(std::move(*this));
  instant ? running->Advance(0, 0) : host.Add(running);
  return TweenHandle(running);
}

std::shared_ptr<RunningTween> TweenHandle::Active() const {
  auto running = tween.lock();
  // A tween that was killed or lost an owner may still sit in the runner, so a successful lock is
  // not enough.
  return running && running->IsActive() ? running : nullptr;
}

bool TweenHandle::IsPlaying() const {
  const auto running = Active();
  return running && !running->paused;
}

void TweenHandle::Kill() const {
  if (const auto running = Active()) running->Kill();
}

void TweenHandle::Pause() const {
  if (const auto running = Active()) running->paused = true;
}

void TweenHandle::Resume() const {
  if (const auto running = Active()) running->paused = false;
}

void TweenHandle::Rewind() const {
  if (const auto running = Active()) running->Rewind();
  Pause();
}

void TweenHandle::Restart() const {
  Rewind();
  Resume();
}

void TweenHandle::ChangeEndValue(TweenValue to) const {
  if (const auto running = Active()) running->ChangeEndValue(to);
}

}  // namespace engine
