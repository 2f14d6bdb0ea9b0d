/*
 * Seeds a list of placed rectangles with the fixed ones, then takes the rising ones in the order
 * given and lifts each past whatever it must clear. Each result joins the list and so stands in
 * the way of those after it. The lifts come back in the order of the input, measured from the
 * original place, so they include atLeast.
 */
#include "engine/ui/layout/RiseClear.h"

#include <algorithm>

namespace engine {
namespace {

bool Meet(const Rect& a, const Rect& b, float gap) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

bool Names(std::span<const std::vector<int>> keepsClearOf, int layer, int other) {
  return layer >= 0 && layer < std::ssize(keepsClearOf) &&
         std::ranges::find(keepsClearOf[layer], other) != keepsClearOf[layer].end();
}

}  // namespace

std::vector<float> RiseClear(std::span<const Rect> fixed, std::span<const Rising> rising, float gap,
                             std::span<const std::vector<int>> keepsClearOf) {
  struct Placed {
    Rect rect;
    bool fixed;
    int layer;
  };
  std::vector<Placed> placed;
  placed.reserve(fixed.size() + rising.size());
  for (const Rect& rect : fixed) placed.push_back({rect, true, 0});
  std::vector<float> lifts;
  lifts.reserve(rising.size());
  for (const Rising& one : rising) {
    const auto clearOf = [&](const Placed& other) {
      return other.fixed || other.layer == one.layer || Names(keepsClearOf, one.layer, other.layer) ||
             Names(keepsClearOf, other.layer, one.layer);
    };
    Rect rect{one.rect.min + Vec2(0, one.atLeast), one.rect.max + Vec2(0, one.atLeast)};
    // Each step clears one rectangle that it met, and only ever upward, so this ends after as many steps as there are placed.
    for (auto met = placed.begin(); met != placed.end();) {
      if (!clearOf(*met) || !Meet(rect, met->rect, gap)) {
        ++met;
        continue;
      }
      // With a gap of 2, a top edge at 30 and this bottom edge at 25, the rise is 7. The bottom
      // then stands at 32, which Meet no longer counts, as its comparisons are strict.
      const float rise = met->rect.max.y + gap - rect.min.y;
      rect.min.y += rise;
      rect.max.y += rise;
      // Start again, because the lift may have carried it into a rectangle that it had already
      // passed.
      met = placed.begin();
    }
    lifts.push_back(rect.min.y - one.rect.min.y);
    placed.push_back({rect, false, one.layer});
  }
  return lifts;
}

}  // namespace engine
