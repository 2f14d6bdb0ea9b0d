#pragma once

#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

template <class T>
class Schema;

/// The body that a mesh is baked for.
struct BakeSettings {
  static void Describe(Schema<BakeSettings>& schema);

  /// How far the mesh keeps from walls and edges.
  float agentRadius = 0.5f;
  /// Anything lower than this above the ground is in the way.
  float agentHeight = 2.f;
  /// The highest step that can be walked up.
  float stepHeight = 0.4f;
  /// The steepest ground, in degrees.
  float maxSlope = 45.f;
};

/// One solid that goes into a bake.
struct BakeSource {
  static constexpr int kBlocked = -1;

  Shape shape;
  /// The area of the ground on top of it, or kBlocked when it is only ever in the way.
  int area = kBlocked;
};

/// Turns solids into walkable polygons, one square of the world at a time.
class TileBaker {
 public:
  static constexpr float kCellSize = 0.25f;
  static constexpr int kTileCells = 64;
  static constexpr float kTileSize = kCellSize * kTileCells;

  /// The tiles from `first` to `last`, both included. Tile (0, 0) has its low corner at the world's origin.
  struct Range {
    Int2 first, last;
  };

  /// Only what lies between the two heights is looked at.
  TileBaker(const BakeSettings& settings, float lowest, float highest);

  /// The tiles whose polygons something with these bounds can change.
  Range TilesNear(const WorldBounds& bounds) const;
  /// Detour's data for one tile; empty when it has no ground.
  std::vector<unsigned char> Bake(Int2 tile, std::span<const BakeSource> sources) const;

 private:
  BakeSettings settings;
  float bottom, top;
  /// In cells.
  int radius, border;
};

}  // namespace engine
