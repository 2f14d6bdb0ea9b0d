#pragma once

#include <vector>

#include "engine/dungeon/layout/Grid.h"
#include "engine/dungeon/layout/Stroke.h"

namespace engine {

class Mesh;

/// Props are drawn leaning this far along +z for each unit of height, which shows their fronts to the steep camera.
constexpr float kPropShear = 0.4f;
/// Scenery is meshed, painted and culled in squares of this many units.
constexpr int kChunkSize = 8;

inline Int2 ChunkAt(Vec2 point) { return FloorToCell(point / static_cast<float>(kChunkSize)); }

/// A model standing in the level. It is no object: it is merged with its neighbours.
struct Prop {
  bool operator==(const Prop&) const = default;

  const Mesh* mesh = nullptr;
  Vec3 position{0};
  float yaw = 0, scale = 1;
  /// From 0 to 1: how much of the light its neighbours take from it.
  float gloom = 0;
};

/// A soft mark on the ground.
struct Stamp {
  enum Channel { Path, Paving, Shadow, Light };

  Channel channel = Path;
  Stroke stroke;
  /// It fades over this distance to either side of its rim.
  float softness = 0.5f;
  float strength = 1;
};

/// Everything that a level shows, as plain data.
struct Scenery {
  /// Adds a prop, and its shadow at that strength.
  void Stand(const Prop& prop, float shadow);

  /// The rectangle that is dressed.
  Vec2 low{0}, high{0};
  std::vector<Prop> props;
  std::vector<Stamp> stamps;
  /// Ground that the dressing leaves bare.
  std::vector<Stroke> clearings;
};

}  // namespace engine
