/*
 * Sorts colliders into square tiles and bakes these into the polygons that Detour searches. The
 * constructor fills the tiles and sets up the Detour mesh; later a change of obstacles marks the
 * tiles it touches as stale. Both ways end in BakeStaleTiles, which bakes the marked tiles and
 * gives the mesh a new version. A tile's own sources never include obstacles, so its ground can
 * come back when an obstacle leaves.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A polygon's name has 22 bits for its tile and its place in the tile.
constexpr int kMaxTiles = 1 << 12, kMaxPolygonsPerTile = 1 << 10;

bool IsGround(const BakeSource& source) { return source.area != BakeSource::kBlocked; }

// Both heights start at 0, so the range takes in height 0 whatever the ground: ground from 2 to 5
// gives 0 to 5.
TileBaker BakerFor(const BakeSettings& settings, std::span<const BakeSource> sources) {
  float lowest = 0.f, highest = 0.f;
  for (const BakeSource& source : sources) {
    if (!IsGround(source)) continue;
    const WorldBounds bounds = source.shape.Bounds();
    lowest = std::min(lowest, bounds.min.y);
    highest = std::max(highest, bounds.max.y);
  }
  return {settings, lowest, highest};
}

// Tiles are keyed row first, while a range holds the column in x and the row in y.
bool Contains(const TileBaker::Range& range, std::pair<int, int> tile) {
  const auto [z, x] = tile;
  return x >= range.first.x && x <= range.last.x && z >= range.first.y && z <= range.last.y;
}

}  // namespace

NavMesh::NavMesh(const BakeSettings& settings, std::span<const BakeSource> sources, std::span<const Shape> obstacles)
    : baker(BakerFor(settings, sources)), obstacles(obstacles.begin(), obstacles.end()), polygons(std::make_unique<dtNavMesh>()) {
  for (const BakeSource& source : sources) {
    const auto [first, last] = baker.TilesNear(source.shape.Bounds());
    // The leading 1.0 makes this a sum of doubles, which a huge collider cannot overflow. 64 by 64
    // tiles is 4096 and passes; 65 by 64 is 4160 and is skipped.
    if ((1.0 + last.x - first.x) * (1.0 + last.y - first.y) > kMaxTiles) {
      LogError("The collider at ({}, {}) is too large for the navigation mesh", source.shape.center.x, source.shape.center.z);
      continue;
    }
    for (int z = first.y; z <= last.y; z++) {
      for (int x = first.x; x <= last.x; x++) tiles[{z, x}].sources.push_back(source);
    }
  }
  // A tile without ground can never be walked on. Obstacles mark existing tiles and add none, so
  // it is not needed later either.
  std::erase_if(tiles, [](const auto& entry) { return std::ranges::none_of(entry.second.sources, IsGround); });

  dtNavMeshParams params{};
  params.tileWidth = params.tileHeight = TileBaker::kTileSize;
  params.maxTiles = std::clamp(static_cast<int>(tiles.size()), 1, kMaxTiles);
  params.maxPolys = kMaxPolygonsPerTile;
  polygons->init(&params);
  BakeStaleTiles();
}

NavMesh::~NavMesh() = default;

void NavMesh::SetObstacles(std::span<const Shape> shapes) {
  if (std::ranges::equal(shapes, obstacles)) return;
  const auto markMissing = [this](std::span<const Shape> some, std::span<const Shape> others) {
    for (const Shape& shape : some) {
      if (std::ranges::find(others, shape) == others.end()) MarkStale(shape);
    }
  };
  // An obstacle that moved is a new shape here and a missing one in the next call, so both its new
  // and its old place are marked.
  markMissing(shapes, obstacles);
  markMissing(obstacles, shapes);
  obstacles.assign(shapes.begin(), shapes.end());
  BakeStaleTiles();
}

void NavMesh::MarkStale(const Shape& shape) {
  const TileBaker::Range range = baker.TilesNear(shape.Bounds());
  for (auto& [place, tile] : tiles) tile.stale |= Contains(range, place);
}

void NavMesh::BakeStaleTiles() {
  // One counter serves all meshes and the first version is 1, so a remembered answer with version
  // 0 matches no mesh.
  static int lastVersion = 0;
  version = ++lastVersion;
  for (auto& [place, tile] : tiles) {
    if (!std::exchange(tile.stale, false)) continue;
    const auto [z, x] = place;
    std::vector<BakeSource> sources = tile.sources;
    for (const Shape& obstacle : obstacles) {
      if (Contains(baker.TilesNear(obstacle.Bounds()), place)) sources.push_back({obstacle});
    }
    // Detour reads the tile's bytes in place, so the old tile has to go before the next line
    // replaces them.
    if (const dtTileRef old = polygons->getTileRefAt(x, z, 0)) polygons->removeTile(old, nullptr, nullptr);
    tile.data = baker.Bake({x, z}, sources);
    if (tile.data.empty()) continue;
    if (dtStatusFailed(polygons->addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr))) {
      LogError("The navigation mesh has no room for its tile ({}, {})", x, z);
    }
  }
}

}  // namespace engine
