#pragma once

#include <cstdint>

namespace engine {

constexpr float kPhysicsStep = 1.f / 60.f;

/// The scene's clocks, in seconds. Game time follows the time scale; unscaled time does not.
struct Time {
  float Now() const { return static_cast<float>(elapsed); }
  float UnscaledNow() const { return static_cast<float>(unscaledElapsed); }

  /// Game time that this frame covers, at most 0.1; inside a physics step, the step's length.
  float delta = 0;
  float unscaledDelta = 0;
  /// The last write wins, and takes effect in the next frame.
  float scale = 1;
  double elapsed = 0, unscaledElapsed = 0;
  uint64_t frame = 0;
};

}  // namespace engine
