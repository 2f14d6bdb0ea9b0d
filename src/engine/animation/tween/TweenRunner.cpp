/*
 * Advances the running tweens one after another and drops the ended ones afterwards. Killing only
 * marks a tween, so a callback may do it during the loop.
 */
#include "engine/animation/tween/TweenRunner.h"

#include "engine/animation/tween/RunningTween.h"
#include "engine/core/Log.h"

namespace engine {

void TweenRunner::Advance(float scaledSeconds, float realSeconds) {
  // The count is fixed first and the list indexed, because a callback may append to it and move
  // its storage.
  for (size_t i = 0, count = tweens.size(); i < count; i++) {
    RunningTween& tween = *tweens[i];
    try {
      tween.Advance(scaledSeconds, realSeconds);
    } catch (...) {
      LogCurrentException("a tween");
      tween.Kill();
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

void TweenRunner::Kill(const Tracked& owner) {
  for (const auto& tween : tweens) {
    if (tween->IsOwnedBy(owner)) tween->Kill();
  }
}

void TweenRunner::KillAll() {
  for (const auto& tween : tweens) tween->Kill();
}

}  // namespace engine
