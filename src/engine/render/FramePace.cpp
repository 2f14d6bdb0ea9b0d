#include "engine/render/FramePace.h"

#include <algorithm>

namespace engine {
namespace {

/// Under this share of the budget a frame has room for more pixels. The gap to the budget is wider than what one step up costs,
/// so that the scale settles rather than swinging.
constexpr double kRoomy = 0.75;
/// A frame this long is a pause, a load or a first sight, not the drawing's cost.
constexpr double kHitch = 0.25;
constexpr float kStepDown = 0.1f, kStepUp = 0.05f;

}  // namespace

float FramePace::Next(double interval, double budget) {
  if (budget <= 0) return share = 1;
  if (interval <= 0 || interval > kHitch) return share;
  intervals[count++] = interval;
  if (count < kRound) return share;
  count = 0;
  std::array<double, kRound> sorted = intervals;
  std::ranges::nth_element(sorted, sorted.begin() + kRound / 2);
  const double median = sorted[kRound / 2];
  if (median > budget) {
    share = std::max(kLeast, share - kStepDown);
  } else if (median < budget * kRoomy) {
    share = std::min(1.f, share + kStepUp);
  }
  return share;
}

}  // namespace engine
