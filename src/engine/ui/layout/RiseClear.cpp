#include "engine/ui/layout/RiseClear.h"

namespace engine {
namespace {

bool Meet(const Rect& a, const Rect& b, float gap) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

}  // namespace

std::vector<float> RiseClear(std::span<const Rect> fixed, std::span<const Rising> rising, float gap) {
  std::vector<Rect> placed(fixed.begin(), fixed.end());
  std::vector<float> lifts;
  lifts.reserve(rising.size());
  for (const Rising& one : rising) {
    Rect rect{one.rect.min + Vec2(0, one.atLeast), one.rect.max + Vec2(0, one.atLeast)};
    // Each step clears one rectangle that it met, and only ever upward, so this ends after as many steps as there are placed.
    for (auto met = placed.begin(); met != placed.end();) {
      if (!Meet(rect, *met, gap)) {
        ++met;
        continue;
      }
      const float rise = met->max.y + gap - rect.min.y;
      rect.min.y += rise;
      rect.max.y += rise;
      met = placed.begin();
    }
    lifts.push_back(rect.min.y - one.rect.min.y);
    placed.push_back(rect);
  }
  return lifts;
}

}  // namespace engine
