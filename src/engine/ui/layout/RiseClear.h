#pragma once

#include <span>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

/// A rectangle that may move up, and the least it moves.
struct Rising {
  Rect rect;
  float atLeast = 0;
  /// Rectangles of one layer keep clear of each other, and of the layers that theirs keeps clear of.
  int layer = 0;
};

/// How far each rising rectangle moves up, in turn, so that it overlaps neither a fixed rectangle nor one placed before it
/// that it keeps clear of, with at least `gap` between them above and below. Side by side they may touch. Each moves no
/// further than it has to, given those before it.
///
/// Two rising rectangles keep clear of each other when they share a layer, or when `keepsClearOf[layer]` of either names the
/// other's layer; a layer beyond the list keeps clear of its own alone. Of two that keep clear, the later one moves.
std::vector<float> RiseClear(std::span<const Rect> fixed, std::span<const Rising> rising, float gap = 0,
                             std::span<const std::vector<int>> keepsClearOf = {});

}  // namespace engine
