#include "engine/ui/FreePlace.h"

#include <algorithm>
#include <queue>
#include <vector>

namespace engine {
namespace {

/// Beyond so many places tried, a screen is taken to have no room.
constexpr int kMostTries = 1024;

bool Meets(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

/// The moves along one axis that put the box just beside an obstacle or against the area's edges.
std::vector<float> Steps(int axis, const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap) {
  std::vector<float> steps{0.f, within.min[axis] - box.min[axis], within.max[axis] - box.max[axis]};
  for (const Rect& obstacle : obstacles) {
    steps.push_back(obstacle.min[axis] - gap - box.max[axis]);
    steps.push_back(obstacle.max[axis] + gap - box.min[axis]);
  }
  std::ranges::sort(steps);
  steps.erase(std::ranges::unique(steps).begin(), steps.end());
  return steps;
}

}  // namespace

// The nearest free place lies with each of its sides either where it was, against the area's edge or a gap beside an obstacle,
// so those moves, tried nearest first, find it.
std::optional<Vec2> FreePlace(const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap) {
  std::vector<Rect> kept;
  for (const Rect& obstacle : obstacles) {
    const Rect grown{obstacle.min - gap, obstacle.max + gap};
    if (!grown.Intersection(within).IsEmpty()) kept.push_back(obstacle);
  }
  // A panel's texts and icons lie within it and add nothing but moves to try.
  std::vector<Rect> outer;
  for (size_t i = 0; i < kept.size(); i++) {
    const auto holds = [&](size_t j) {
      const bool within =
          glm::all(glm::greaterThanEqual(kept[i].min, kept[j].min)) && glm::all(glm::lessThanEqual(kept[i].max, kept[j].max));
      return j != i && within && (kept[i] != kept[j] || j < i);
    };
    bool held = false;
    for (size_t j = 0; j < kept.size() && !held; j++) held = holds(j);
    if (!held) outer.push_back(kept[i]);
  }
  kept = std::move(outer);
  const auto clear = [&](const Rect& moved) {
    return std::ranges::none_of(kept,
                                [&](const Rect& obstacle) { return Meets(moved, {obstacle.min - gap, obstacle.max + gap}); });
  };
  if (clear(box)) return Vec2(0.f);
  // Moves along each axis, shortest first; their pairs come off a heap shortest first, so that the nearest free place is
  // usually found after a few tries, and a screen with none gives up after a bounded number.
  std::vector<float> across = Steps(0, box, kept, within, gap), up = Steps(1, box, kept, within, gap);
  const auto shortest = [](float a, float b) { return std::abs(a) < std::abs(b); };
  std::ranges::sort(across, shortest);
  std::ranges::sort(up, shortest);
  using Pair = std::pair<float, std::pair<size_t, size_t>>;
  const auto cost = [&](size_t i, size_t j) { return Pair(across[i] * across[i] + up[j] * up[j], {i, j}); };
  std::priority_queue<Pair, std::vector<Pair>, std::greater<>> next;
  next.push(cost(0, 0));
  const float slack = 1e-3f;
  for (int tries = 0; !next.empty() && tries < kMostTries; tries++) {
    const auto [i, j] = next.top().second;
    next.pop();
    if (j + 1 < up.size()) next.push(cost(i, j + 1));
    if (j == 0 && i + 1 < across.size()) next.push(cost(i + 1, 0));
    const Vec2 move(across[i], up[j]);
    const Rect moved{box.min + move, box.max + move};
    if (glm::any(glm::lessThan(moved.min, within.min - slack)) || glm::any(glm::greaterThan(moved.max, within.max + slack)))
      continue;
    if (clear(moved)) return move;
  }
  return std::nullopt;
}

}  // namespace engine
