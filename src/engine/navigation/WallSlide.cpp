#include "engine/navigation/WallSlide.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using glm::value_ptr;

constexpr int kMostPolygons = 48, kMostWallsEach = DT_VERTS_PER_POLYGON;
/// Points this near one another, as seen from above, are one.
constexpr float kTouching = 1e-3f;
/// A wall that bends by less than this, as a sine, goes straight on: pieces of one wall meet so where the mesh is tiled.
constexpr float kStraightOn = 0.05f;
/// A step that keeps less than this part of itself leaves the body held nearly still.
constexpr float kHeld = 0.5f;
/// A body already sliding away from a corner by more than this part of its step is left to slide on.
constexpr float kSlidingAway = 0.1f;

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 along = Flat(to - from);
  const float t = Clamp01(glm::dot(Flat(point - from), along) / std::max(glm::dot(along, along), 1e-12f));
  return Length(Flat(point - from - along * t));
}

}  // namespace

WallSlide::WallSlide(const dtNavMeshQuery& detour) : detour(detour), polygons(kMostPolygons), parents(kMostPolygons) {}

std::optional<NavPoint> WallSlide::Push(const NavPoint& from, Vec3 to, const dtQueryFilter& filter) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(detour.getAttachedNavMesh()->getTileAndPolyByRef(from.polygon, &tile, &poly))) return std::nullopt;
  // The mesh keeps the body's width from what it goes round, so that is also how round the body is.
  const float rounding = tile->header->walkableRadius;
  const Vec3 step = Flat(to - from.position);
  const float length = Length(step);
  // Walls on the mesh are at least twice that thick, so ground beyond one is never nearer the end of a shorter step than the
  // ground it starts on. A longer move is no body's step, and keeps Detour's own slide.
  if (length >= rounding) return std::nullopt;
  // The nearest point to the target is no further from it than the start is, and the end of a wall that rounds a step is
  // within the body's width of where the step stops. Detour's own slide looks only half a step about, and so misses the
  // wall of a neighbouring polygon that a step runs into.
  Gather(from, std::max(2 * length, length + rounding) + kTouching, filter);
  if (found == 0) return std::nullopt;
  Rest rest = Nearest(to);
  // Only a body held nearly still is turned round the end of a wall, which the walls round it tell.
  if (glm::dot(Flat(rest.position - from.position), step) < kHeld * length * length) {
    CollectWalls(filter);
    if (const auto bent = RoundedStep(from.position, step, rest.position, rounding)) rest = Nearest(from.position + *bent);
  }

  way.clear();
  for (int index = rest.polygon; index >= 0;) {
    way.push_back(polygons[index]);
    const NavPolygon parent = parents[index];
    const auto at = std::find(polygons.begin(), polygons.begin() + found, parent);
    index = parent && at != polygons.begin() + found ? static_cast<int>(at - polygons.begin()) : -1;
  }
  std::ranges::reverse(way);
  Vec3 position = rest.position;
  detour.closestPointOnPoly(way.back(), value_ptr(rest.position), value_ptr(position), nullptr);
  unsigned short flags = 0;
  detour.getAttachedNavMesh()->getPolyFlags(way.back(), &flags);
  return NavPoint{position, flags, way.back()};
}

void WallSlide::Gather(const NavPoint& from, float reach, const dtQueryFilter& filter) {
  found = 0;
  detour.findLocalNeighbourhood(from.polygon, value_ptr(from.position), reach, &filter, polygons.data(), parents.data(), &found,
                                kMostPolygons);
}

void WallSlide::CollectWalls(const dtQueryFilter& filter) {
  walls.clear();
  float ends[kMostWallsEach * 6];
  for (int i = 0; i < found; i++) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    detour.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(polygons[i], &tile, &poly);
    Vec3 middle(0.f);
    for (int v = 0; v < poly->vertCount; v++) middle += glm::make_vec3(&tile->verts[poly->verts[v] * 3]);
    middle /= static_cast<float>(poly->vertCount);
    int count = 0;
    detour.getPolyWallSegments(polygons[i], &filter, ends, nullptr, &count, kMostWallsEach);
    for (int w = 0; w < count; w++) {
      const Vec3 a = glm::make_vec3(&ends[w * 6]), b = glm::make_vec3(&ends[w * 6 + 3]);
      const Vec3 along = Normalized(Flat(b - a));
      Vec3 inward(-along.z, 0.f, along.x);
      if (glm::dot(inward, Flat(middle - a)) < 0.f) inward = -inward;
      walls.push_back({a, b, inward});
    }
  }
}

WallSlide::Rest WallSlide::Nearest(Vec3 target) const {
  Rest best{target, 0};
  float nearest = kInfinity;
  for (int i = 0; i < found; i++) {
    Vec3 point = target;
    detour.closestPointOnPolyBoundary(polygons[i], value_ptr(target), value_ptr(point));
    const float distance = Length(Flat(point - target));
    if (distance < nearest) {
      nearest = distance;
      best = {point, i};
      if (distance == 0.f) break;
    }
  }
  return best;
}

// Against a corner rounded by the body's radius, the body meets, where the wall that stopped it is still straight, a surface
// that leans toward the corner the nearer it is. The step loses only its part into that surface.
std::optional<Vec3> WallSlide::RoundedStep(Vec3 start, Vec3 step, Vec3 stop, float rounding) const {
  const float length = Length(step);
  std::optional<Vec3> best;
  float bestAlong = 0.f;
  for (const Wall& wall : walls) {
    if (DistanceToSegment(stop, wall.from, wall.to) > kTouching) continue;
    for (const auto& [near, far] : {std::pair{wall.to, wall.from}, std::pair{wall.from, wall.to}}) {
      const auto corner = OuterCorner(wall, near, rounding);
      if (!corner) continue;
      const Vec3 toCorner = Flat(*corner - stop);
      const float distance = Length(toCorner);
      if (distance >= rounding) continue;
      const Vec3 along = Normalized(Flat(near - far));
      if (glm::dot(Flat(stop - start), along) < -kSlidingAway * length) continue;
      const float lean = std::asin(std::min((rounding - distance) / rounding, 1.f));
      const Vec3 surface = wall.inward * std::cos(lean) + along * std::sin(lean);
      const float into = glm::dot(step, surface);
      if (into >= 0.f) continue;
      const Vec3 bent = step - surface * into;
      if (glm::dot(bent, along) > bestAlong) {
        bestAlong = glm::dot(bent, along);
        best = bent;
      }
    }
  }
  return best;
}

std::optional<Vec3> WallSlide::OuterCorner(const Wall& wall, Vec3 end, float reach) const {
  const Wall* current = &wall;
  Vec3 corner = end;
  for (int piece = 0; piece < 4; piece++) {
    const Wall* next = nullptr;
    Vec3 beyond(0.f);
    for (const Wall& other : walls) {
      if (&other == current) continue;
      if (Length(Flat(other.from - corner)) < kTouching) {
        next = &other;
        beyond = other.to;
      } else if (Length(Flat(other.to - corner)) < kTouching) {
        next = &other;
        beyond = other.from;
      }
      if (next) break;
    }
    // The walls round it were not gathered: it is too far to matter.
    if (!next) return std::nullopt;
    const float turn = glm::dot(Normalized(Flat(beyond - corner)), current->inward);
    if (turn < -kStraightOn) return corner;
    if (turn > kStraightOn || Length(Flat(beyond - end)) >= reach) return std::nullopt;
    current = next;
    corner = beyond;
  }
  return std::nullopt;
}

}  // namespace engine
