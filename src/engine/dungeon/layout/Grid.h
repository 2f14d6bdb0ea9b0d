#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Calls `visit` for every cell from `low` to `high`, both included, row by row.
template <class Visit>
void ForEachCell(Int2 low, Int2 high, Visit&& visit) {
  for (int y = low.y; y <= high.y; y++) {
    for (int x = low.x; x <= high.x; x++) visit(Int2(x, y));
  }
}

inline Int2 FloorToCell(Vec2 point) { return Int2(glm::floor(point)); }

/// A rectangle of values whose coordinates need not start at zero.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(Int2 low, Int2 high, const T& fill = {})
      : low(low), high(high), cells(static_cast<size_t>(high.x - low.x + 1) * static_cast<size_t>(high.y - low.y + 1), fill) {}

  Int2 Low() const { return low; }
  Int2 High() const { return high; }
  bool Contains(Int2 cell) const { return cell.x >= low.x && cell.y >= low.y && cell.x <= high.x && cell.y <= high.y; }
  T& operator[](Int2 cell) { return cells[IndexOf(cell)]; }
  const T& operator[](Int2 cell) const { return cells[IndexOf(cell)]; }

  /// Visits the cells of a rectangle that lie in the grid.
  template <class Visit>
  void ForEachIn(Int2 from, Int2 to, Visit&& visit) {
    ForEachCell(glm::max(from, low), glm::min(to, high), [&](Int2 cell) { visit(cell, (*this)[cell]); });
  }

 private:
  size_t IndexOf(Int2 cell) const { return static_cast<size_t>((cell.y - low.y) * (high.x - low.x + 1) + cell.x - low.x); }

  Int2 low{0}, high{-1};
  std::vector<T> cells;
};

}  // namespace engine
