/*
 * Answers questions about one mesh through Detour: the nearest point, a slide along the ground, a
 * line of sight, a corridor of polygons and its corners. Slide, Sees and a fresh Search write the
 * polygons they pass into one shared buffer, so Crossed has to be read before the next of them
 * runs. Locate and Search remember answers under the mesh's version, which makes old answers fail
 * to match once the mesh is baked again.
 */
#include "engine/navigation/NavQuery.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

using glm::value_ptr;

// Vectors and polygon names are handed to Detour as bare arrays, so their layouts have to agree.
static_assert(std::is_same_v<NavPolygon, dtPolyRef> && sizeof(Vec3) == 3 * sizeof(float));

constexpr int kMaxSearchNodes = 16384, kMaxCorridor = 2048;
constexpr size_t kRememberedSearches = 2039;
constexpr float kSearchCell = 2.f;
/// A step that keeps less than this part of itself has been turned by a wall, and is worked out again against every wall
/// near; one that keeps more has only brushed one.
constexpr float kBrushed = 0.9f;

/// Detour's filter is too large to set up for each query. Main thread only, like the rest of the scene.
const dtQueryFilter* FilterFor(int areaMask) {
  // One filter is shared and each call overwrites its mask, so the pointer is for immediate use.
  // The cast turns kAllAreas, which is -1, into 16 set bits, one for each area.
  static dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  return &filter;
}

// Rounds down rather than toward zero, so that x = -1 falls in cell -1 and x = 1 in cell 0.
Int2 SearchCellOf(Vec3 point) { return {FloorToInt(point.x / kSearchCell), FloorToInt(point.z / kSearchCell)}; }

}  // namespace

NavQuery::NavQuery(const NavMesh& mesh)
    : mesh(mesh),
      detour(std::make_unique<dtNavMeshQuery>()),
      walls(*detour),
      crossed(kMaxCorridor),
      searches(kRememberedSearches) {
  detour->init(&mesh.Polygons(), kMaxSearchNodes);
}

NavQuery::~NavQuery() = default;

int NavQuery::Version() const { return mesh.Version(); }

NavPoint NavQuery::PointOn(NavPolygon polygon, Vec3 position) const {
  unsigned short flags = 0;
  mesh.Polygons().getPolyFlags(polygon, &flags);
  return {position, flags, polygon};
}

// Most points are on the mesh or just beside it, and a small search is far cheaper than a wide one.
std::optional<NavPoint> NavQuery::Nearest(Vec3 point, float maxDistance, int areaMask) const {
  constexpr float kWidest = 1000.f, kFarthestOut = 1e6f;
  // Written as negations so that NaN, which fails every comparison, is turned away too.
  if (!(Length(point) < kFarthestOut) || !(maxDistance >= 0.f)) return std::nullopt;
  maxDistance = std::min(maxDistance, kWidest);
  // With a maxDistance of 4 the reaches are 0.125, 1 and 4. The last is set to maxDistance
  // exactly, which ends the loop.
  for (float reach = 0.125f;; reach *= 8.f) {
    reach = std::min(reach, maxDistance);
    const Vec3 extents(reach);
    NavPolygon polygon = 0;
    Vec3 nearest(0.f);
    detour->findNearestPoly(value_ptr(point), value_ptr(extents), FilterFor(areaMask), &polygon, value_ptr(nearest));
    // Detour searches a box, whose corners lie further out than its reach. A hit there could be
    // beaten by a point just outside the box, so it waits for the wider search.
    if (polygon && Distance(point, nearest) <= reach) return PointOn(polygon, nearest);
    if (reach == maxDistance) return std::nullopt;
  }
}

// Holds a single answer, and a miss is remembered like a hit. Many walkers sent to one point in
// turn cost one search.
std::optional<NavPoint> NavQuery::Locate(Vec3 point, int areaMask) {
  if (located.point != point || located.areaMask != areaMask || located.version != Version()) {
    located = {point, areaMask, Version(), Nearest(point, kReach, areaMask)};
  }
  return located.answer;
}

NavPoint NavQuery::Slide(const NavPoint& from, Vec3 to, int areaMask) {
  Vec3 end = from.position;
  crossedCount = 0;
  detour->moveAlongSurface(from.polygon, value_ptr(from.position), value_ptr(to), FilterFor(areaMask), value_ptr(end),
                           crossed.data(), &crossedCount, kMaxCorridor);
  if (crossedCount == 0) return from;
  const Vec3 step = Flat(to - from.position);
  const float length = Length(step);
  // Compares progress along the step with its length. For a step of 1, progress of 0.95 is kept,
  // while 0.5 goes to WallSlide. A step of zero length never does.
  if (glm::dot(Flat(end - from.position), step) < kBrushed * length * length) {
    if (const auto slid = walls.Push(from, to, *FilterFor(areaMask))) {
      std::ranges::copy(walls.Crossed(), crossed.begin());
      crossedCount = static_cast<int>(walls.Crossed().size());
      return *slid;
    }
  }
  const NavPolygon polygon = Crossed().back();
  // Detour's slide does not follow the height of the ground, so the height is taken from the
  // polygon it ended on.
  end.y = ClosestOn(polygon, end).y;
  return polygon == from.polygon ? NavPoint{end, from.areaMask, polygon} : PointOn(polygon, end);
}

bool NavQuery::Sees(const NavPoint& from, const NavPoint& to, int areaMask) {
  crossed[0] = from.polygon;
  crossedCount = 1;
  // A polygon is convex, so a straight line between two of its points cannot leave it.
  if (from.polygon == to.polygon) return true;
  float reached = 0.f;
  Vec3 normal;
  detour->raycast(from.polygon, value_ptr(from.position), value_ptr(to.position), FilterFor(areaMask), &reached,
                  value_ptr(normal), crossed.data(), &crossedCount, kMaxCorridor);
  // Polygons are convex, so to enter the goal's is to reach the goal, even one that lies on the very edge.
  return crossedCount > 0 && Crossed().back() == to.polygon;
}

const Corridor& NavQuery::Search(const NavPoint& from, const NavPoint& to, int areaMask) {
  // Positions enter the key as cells, so the corridor may come from a slightly different start or
  // goal between the same two polygons.
  const SearchKey key{from.polygon, to.polygon, SearchCellOf(from.position), SearchCellOf(to.position), areaMask, Version()};
  size_t hash = size_t{key.from} * 8191 + key.to;
  for (const int part : {key.fromCell.x, key.fromCell.y, key.toCell.x, key.toCell.y})
    hash = hash * 131 + static_cast<size_t>(part);

  SearchMemo& memo = searches[hash % searches.size()];
  // Two keys can share a place, so the whole key is compared and not just its hash.
  if (memo.key != key) {
    crossedCount = 0;
    detour->findPath(from.polygon, to.polygon, value_ptr(from.position), value_ptr(to.position), FilterFor(areaMask),
                     crossed.data(), &crossedCount, kMaxCorridor);
    memo.key = key;
    memo.answer.assign(Crossed().begin(), Crossed().end());
    // A search that finds nothing still yields the starting polygon, so a corridor is never empty.
    if (memo.answer.empty()) memo.answer.push_back(from.polygon);
  }
  return memo.answer;
}

// The span needs room for at least one corner, since its first element is addressed directly. Its
// size caps the count.
size_t NavQuery::Corners(Vec3 from, Vec3 to, const Corridor& corridor, std::span<Vec3> corners) const {
  int count = 0;
  detour->findStraightPath(value_ptr(from), value_ptr(to), corridor.data(), static_cast<int>(corridor.size()),
                           value_ptr(corners[0]), nullptr, nullptr, &count, static_cast<int>(corners.size()));
  return static_cast<size_t>(count);
}

Vec3 NavQuery::ClosestOn(NavPolygon polygon, Vec3 point) const {
  // Starts as the point itself, which is what comes back if Detour rejects the polygon.
  Vec3 closest = point;
  detour->closestPointOnPoly(polygon, value_ptr(point), value_ptr(closest), nullptr);
  return closest;
}

}  // namespace engine
