#pragma once

#include <span>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

/// A rectangle that may move up, and the least it moves.
struct Rising {
  Rect rect;
  float atLeast = 0;
};

/// How far each rising rectangle moves up, in turn, so that it overlaps neither a fixed rectangle nor one placed before it, with
/// at least `gap` between them above and below. Side by side they may touch. Each moves no further than it has to, given
/// those before it.
std::vector<float> RiseClear(std::span<const Rect> fixed, std::span<const Rising> rising, float gap = 0);

}  // namespace engine
