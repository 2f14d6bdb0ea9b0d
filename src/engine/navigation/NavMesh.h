#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/TileBaker.h"

class dtNavMesh;

namespace engine {

/// The walkable polygons for one agent type. They are kept in tiles, so that an obstacle costs only the tiles it stands on.
class NavMesh {
 public:
  /// Bakes, with the obstacles already cut out.
  NavMesh(const BakeSettings& settings, std::span<const BakeSource> sources, std::span<const Shape> obstacles);
  ~NavMesh();

  /// Closes the ground under these shapes, and opens it under those that are no longer among them.
  void SetObstacles(std::span<const Shape> shapes);
  /// Changes whenever polygons do, and is never the same for two meshes.
  int Version() const { return version; }
  const dtNavMesh& Polygons() const { return *polygons; }

 private:
  struct Tile {
    std::vector<BakeSource> sources;
    /// Detour points into this.
    std::vector<unsigned char> data;
    bool stale = true;
  };

  void MarkStale(const Shape& shape);
  void BakeStaleTiles();

  TileBaker baker;
  /// By row, then column.
  std::map<std::pair<int, int>, Tile> tiles;
  std::vector<Shape> obstacles;
  std::unique_ptr<dtNavMesh> polygons;
  int version = 0;
};

}  // namespace engine
