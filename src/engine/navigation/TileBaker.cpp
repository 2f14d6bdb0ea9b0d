/*
 * Bakes a square of the world into Detour's tile data. Bake samples solids at cell centres into a
 * Recast height field, and Recast then finds the open ground, shrinks it by the agent's radius,
 * and outlines it as polygons for ToDetourTile to pack. Each tile is built with a border of extra
 * cells, and TilesNear uses the same border to tell which tiles a solid can change. Baking alters
 * no member, so one baker serves any number of tiles.
 */
#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kCell = TileBaker::kCellSize;
/// A power of two, so that ground at a round height is baked at exactly that height.
constexpr float kCellHeight = 0.0625f;
/// How far, in cells, an outline may stray from the cells it stands for.
constexpr float kOutlineError = 1.1f;
/// In cells: smaller islands are dropped, and smaller regions join a neighbour.
constexpr int kSmallestIsland = 16, kSmallestRegion = 400;

/// Fills a height field with solids. Recast's own rasteriser takes triangles, which would leave ground inside every thick wall.
class SolidRasterizer {
 public:
  // A surface is walkable when its normal's y is at least this cosine: about 0.707 for 45 degrees.
  SolidRasterizer(rcContext& context, rcHeightfield& field, float maxSlope)
      : context(context), field(field), flattest(std::cos(Radians(maxSlope))) {}

  void Add(const BakeSource& source) {
    // Cells are sampled at their centres; this much more and a thin wall cannot slip between them.
    Shape shape = source.shape;
    // This adds 0.1225 on each side, so a wall 0.01 thick along the grid becomes 0.255 wide, more
    // than the 0.25 between centres.
    shape.halfExtents += Vec3(kCell, 0.f, kCell) * 0.49f;
    const WorldBounds bounds = shape.Bounds();
    // Recast keeps 0 for ground that cannot be walked, so areas are stored one higher: area 0
    // becomes 1.
    const int area = source.area == BakeSource::kBlocked ? RC_NULL_AREA : source.area + 1;
    // A box that is only turned about the vertical has a level top and bottom, so a test of its
    // footprint replaces the two casts.
    const bool uprightBox = shape.radius == 0.f && (shape.rotation * kUp).y > 0.99999f;
    const Vec3 right = shape.rotation * kRight, forward = shape.rotation * kForward;

    // Clamped to the field, so a solid wholly outside it leaves an empty range and adds nothing.
    const int firstX = std::max(CellAt(bounds.min, 0), 0), lastX = std::min(CellAt(bounds.max, 0), field.width - 1);
    const int firstZ = std::max(CellAt(bounds.min, 2), 0), lastZ = std::min(CellAt(bounds.max, 2), field.height - 1);
    for (int z = firstZ; z <= lastZ; z++) {
      for (int x = firstX; x <= lastX; x++) {
        const Vec3 cell(field.bmin[0] + (x + 0.5f) * kCell, 0.f, field.bmin[2] + (z + 0.5f) * kCell);
        if (uprightBox) {
          const Vec3 offset = Flat(cell - shape.center);
          const bool inside = std::abs(glm::dot(offset, right)) <= shape.halfExtents.x &&
                              std::abs(glm::dot(offset, forward)) <= shape.halfExtents.z;
          if (inside) AddSpan(x, z, bounds.min.y, bounds.max.y, area);
        } else if (const auto upper = shape.Cast(cell + kUp * (bounds.max.y + 1.f), 0.f, -kUp, kInfinity)) {
          const auto lower = shape.Cast(cell + kUp * (bounds.min.y - 1.f), 0.f, kUp, kInfinity);
          // Without a hit from below, the span starts at the upper surface, and AddSpan still
          // makes it one level thick. Ground that is too steep goes in as a blocker.
          AddSpan(x, z, (lower ? lower : upper)->point.y, upper->point.y, upper->normal.y >= flattest ? area : RC_NULL_AREA);
        }
      }
    }
  }

 private:
  int CellAt(Vec3 point, int axis) const { return FloorToInt((point[axis] - field.bmin[axis]) / kCell); }
  // Rounds to the nearest level. The least is 1, which leaves a level below every top for the
  // span's bottom.
  int LevelAt(float y) const { return std::clamp(ToInt((y - field.bmin[1]) / kCellHeight + 0.5f), 1, RC_SPAN_MAX_HEIGHT); }

  // Where two solids end level with each other, ground wins over a blocker and the higher area over the lower.
  void AddSpan(int x, int z, float low, float high, int area) {
    const int top = LevelAt(high), bottom = std::min(LevelAt(low), top - 1);
    // The final 1 is Recast's merge threshold: spans whose tops are within one level of each other
    // take the higher area number, and a blocker's is the lowest.
    rcAddSpan(&context, field, x, z, static_cast<unsigned short>(bottom), static_cast<unsigned short>(top),
              static_cast<unsigned char>(area), 1);
  }

  rcContext& context;
  rcHeightfield& field;
  const float flattest;
};

// There is no detail mesh: levels are flat or evenly sloped, and Recast would lift it a cell above the ground.
std::vector<unsigned char> ToDetourTile(rcPolyMesh& polygons, Int2 tile, const BakeSettings& settings) {
  // Undoes the shift by one made in Add, so that each area has its own bit: area 3 is stored as 4
  // and gets flag 8. The flags are 16 bits wide, which gives bits to areas 0 to 15.
  for (int i = 0; i < polygons.npolys; i++) polygons.flags[i] = static_cast<unsigned short>(1 << (polygons.areas[i] - 1));

  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.stepHeight;
  params.tileX = tile.x;
  params.tileY = tile.y;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = kCell;
  params.ch = kCellHeight;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  // Detour allocated the block, so dtFree must release it, after the bytes are copied into the
  // result.
  const std::unique_ptr<unsigned char, decltype(&dtFree)> owner(data, dtFree);
  return {data, data + size};
}

}  // namespace

// The bottom is a whole number at least one unit under the lowest point, so round heights fall
// exactly on levels. The default radius of 0.5 is 2 cells, which makes the border 5.
TileBaker::TileBaker(const BakeSettings& settings, float lowest, float highest)
    : settings(settings),
      bottom(std::floor(lowest) - 1.f),
      top(highest + settings.agentHeight),
      radius(std::clamp(CeilToInt(settings.agentRadius / kCell), 0, kTileCells)),
      border(radius + 3) {}

TileBaker::Range TileBaker::TilesNear(const WorldBounds& bounds) const {
  // The one cell beyond the border covers the widening done in Add. By default the margin is 1.5
  // units, so a solid ending at x = 15.5 reaches 17 and also touches the tile that starts at 16.
  const float margin = static_cast<float>(border + 1) * kCell;
  const auto tileAt = [](Vec3 point) { return Int2(FloorToInt(point.x / kTileSize), FloorToInt(point.z / kTileSize)); };
  return {tileAt(bounds.min - margin), tileAt(bounds.max + margin)};
}

std::vector<unsigned char> TileBaker::Bake(Int2 tile, std::span<const BakeSource> sources) const {
  // Also true for no sources at all.
  if (std::ranges::all_of(sources, [](const BakeSource& source) { return source.area == BakeSource::kBlocked; })) return {};
  // The border lets a wall just outside the tile still wear away the ground inside it. By default
  // this is 64 + 2 * 5 = 74 cells.
  const int cells = kTileCells + 2 * border;
  // Height rounds up and climb rounds down, so the mesh never promises more than the agent can do:
  // a step of 0.4 is 6.4 levels and counts as 6. Recast needs a height of at least 3.
  const int height = std::max(CeilToInt(settings.agentHeight / kCellHeight), 3);
  const int climb = FloorToInt(settings.stepHeight / kCellHeight);
  // Worked out in whole cells before scaling, so neighbouring tiles sample the same centres where
  // their borders overlap. Tile 0 starts at -5 cells, or -1.25, by default.
  const Vec2 corner = Vec2(tile * kTileCells - border) * kCell;
  const Vec3 low(corner.x, bottom, corner.y), high(corner.x + cells * kCell, top, corner.y + cells * kCell);

  rcContext context(false);
  rcHeightfield field;
  rcCompactHeightfield open;
  rcContourSet outlines;
  rcPolyMesh polygons;
  bool built = rcCreateHeightfield(&context, field, cells, cells, glm::value_ptr(low), glm::value_ptr(high), kCell, kCellHeight);
  if (built) {
    SolidRasterizer rasterizer(context, field, settings.maxSlope);
    for (const BakeSource& source : sources) rasterizer.Add(source);
    // Must wait until every solid is in, as the headroom over one depends on the others.
    rcFilterWalkableLowHeightSpans(&context, height, field);
    // Each step reads what the one before it built, and the first failure ends the chain. No
    // outlines just means no ground: that counts as built, and gives an empty tile without an
    // error.
    built = rcBuildCompactHeightfield(&context, height, climb, field, open) && rcErodeWalkableArea(&context, radius, open) &&
            rcBuildDistanceField(&context, open) && rcBuildRegions(&context, open, border, kSmallestIsland, kSmallestRegion) &&
            rcBuildContours(&context, open, kOutlineError, 0, outlines) &&
            (outlines.nconts == 0 || rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
  }
  if (!built) LogError("Could not bake the navigation mesh near ({}, {})", corner.x, corner.y);
  return built && polygons.npolys > 0 ? ToDetourTile(polygons, tile, settings) : std::vector<unsigned char>();
}

}  // namespace engine
