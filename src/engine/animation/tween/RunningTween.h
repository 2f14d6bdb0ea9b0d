#pragma once

#include "engine/animation/tween/Tween.h"

namespace engine {

/// A tween under way.
class RunningTween {
 public:
  explicit RunningTween(Tween tween);

  bool IsActive() const;
  bool IsOwnedBy(const Tracked& owner) const;
  void Advance(float scaledSeconds, float realSeconds);
  void Kill() { ended = true; }
  void Rewind();
  void ChangeEndValue(TweenValue to);

  bool paused = false;

 private:
  struct Progress {
    bool startRead = false;
    /// What the step last showed, from 0 to 1; negative until its time comes.
    float shown = -1;
  };

  void MoveForward(float time);
  void MoveBack(float time);
  bool RunsBack() const { return tween.loopType == LoopType::Yoyo && leg % 2 == 1; }

  Tween tween;
  std::vector<Progress> progress;
  /// Seconds into the present leg; negative during the delay.
  float elapsed;
  int leg = 0;
  bool ended = false;
};

}  // namespace engine
