#pragma once

#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

class FloorShape;
class LevelLayout;

/// A level's solid boxes, by layer.
struct LevelColliders {
  LevelColliders(const LevelLayout& layout, const FloorShape& shape);

  /// Adds a wall round something that stands on the floor.
  void AddPost(Vec3 foot, float radius);
  /// Adds a wall along the ground from one point to the other, that wide either side.
  void AddBridge(Vec2 from, Vec2 to, float halfWidth);

  /// For the layers "Navmesh" and "Wall".
  std::vector<Shape> floor, walls;
  /// For "Deadspace": one slab under the level and far round it.
  Shape deadspace;
};

}  // namespace engine
