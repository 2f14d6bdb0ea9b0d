#pragma once

#include <vector>

#include "engine/dungeon/layout/Grid.h"
#include "engine/dungeon/layout/Stroke.h"

namespace engine {

class LevelLayout;

/// A layout's floor with its corners cut, so that a staircase of tiles becomes a slope that a walker slides along.
class FloorShape {
 public:
  /// Depth is measured no further than this.
  static constexpr float kDepthLimit = 7;

  explicit FloorShape(const LevelLayout& layout);

  /// How far a point is into the wall; negative on the floor.
  float Depth(Vec2 point) const;

  /// Three corners each, anticlockwise on a map with +z up.
  std::vector<Vec2> triangles;
  /// The rim. The floor is to the left of each edge on that map.
  std::vector<Stroke> edges;
  /// The rectangle round the floor.
  Vec2 low{0}, high{0};

 private:
  void Trace(const LevelLayout& layout);
  void TraceBetweenTiles(const LevelLayout& layout, Int2 tile);
  void AddPolygon(const std::vector<Vec2>& corners);
  void MeasureDepths(const LevelLayout& layout);

  /// One sample a unit.
  Grid<float> depths;
};

}  // namespace engine
