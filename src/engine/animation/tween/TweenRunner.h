#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RunningTween;

/// Advances a scene's tweens, in the order in which they started.
class TweenRunner : public Tracked {
 public:
  void Add(std::shared_ptr<RunningTween> tween) { tweens.push_back(std::move(tween)); }
  /// Those that callbacks start meanwhile wait for the next call.
  void Advance(float scaledSeconds, float realSeconds);
  void Kill(const Tracked& owner);
  void KillAll();

 private:
  std::vector<std::shared_ptr<RunningTween>> tweens;
};

}  // namespace engine
