/*
 * Keeps a corridor of mesh polygons from a moving start to a moving goal, and reads corners off
 * it. Aim sets the goal and either patches the corridor's end or replaces it all; Advance patches
 * its beginning after a move; the rest only read it. An empty corridor stands for no route,
 * whatever the other fields still hold.
 */
#include "engine/navigation/Route.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <array>

namespace engine {
namespace {

/// A corridor is kept until its goal has drifted this far plus this share of the distance to it. The share also spreads a
/// crowd's searches over many frames.
constexpr float kDrift = 1.f, kDriftShare = 0.2f;
/// A corner this close has been reached.
constexpr float kCornerReached = 0.01f;
constexpr size_t kMaxCorners = 256;

// Detour merges in place, so the corridor first gets room for every crossed polygon and is then
// cut to the length returned: 5 polygons and 3 crossed give a buffer of 8. Fewer than two crossed
// means no border was passed.
void Merge(decltype(dtMergeCorridorStartMoved) merge, Corridor& corridor, std::span<const NavPolygon> crossed) {
  if (crossed.size() < 2) return;
  const int count = static_cast<int>(corridor.size()), added = static_cast<int>(crossed.size());
  corridor.resize(corridor.size() + crossed.size());
  corridor.resize(static_cast<size_t>(merge(corridor.data(), count, count + added, crossed.data(), added)));
}

}  // namespace

bool Route::Aim(NavQuery& query, const NavPoint& from, Vec3 target, int areaMask) {
  const std::optional<NavPoint> found = query.Locate(target, areaMask);
  if (!found) {
    Clear();
    return false;
  }
  // When this holds, the test below skips FollowGoal, so Crossed still gives the polygons of this
  // very look.
  straight = query.Sees(from, *found, areaMask);
  if (straight || !FollowGoal(query, from, *found, areaMask)) {
    const std::span<const NavPolygon> way = straight ? query.Crossed() : query.Search(from, *found, areaMask);
    corridor.assign(way.begin(), way.end());
    // Written only with a new corridor, so small moves of the goal add up against the drift limit.
    plannedGoal = found->position;
    plannedVersion = query.Version();
    plannedAreas = areaMask;
    strayed = false;
  }
  // Set after FollowGoal, which looks from the old goal to the new one.
  goal = *found;
  end = Status() == NavPathStatus::Complete ? goal.position : query.ClosestOn(corridor.back(), goal.position);
  return true;
}

bool Route::FollowGoal(NavQuery& query, const NavPoint& from, const NavPoint& moved, int areaMask) {
  if (IsEmpty() || strayed || plannedVersion != query.Version() || plannedAreas != areaMask) return false;
  // With the goal 20 units away, it may drift 1 + 0.2 * 20 = 5 units before a new search.
  if (Distance(moved.position, plannedGoal) > kDrift + kDriftShare * Distance(from.position, moved.position)) return false;
  if (!query.Sees(goal, moved, areaMask)) return false;
  // A goal that was out of reach and has only walked is out of reach still.
  if (Status() == NavPathStatus::Partial) return true;
  Merge(dtMergeCorridorEndMoved, corridor, query.Crossed());
  // If the merge did not end at the new goal's polygon, Aim searches afresh.
  return corridor.back() == moved.polygon;
}

void Route::Advance(std::span<const NavPolygon> crossed) {
  if (IsEmpty() || crossed.size() < 2) return;
  // Tested before the merge, which puts the start's new polygon into the corridor. Once set, it
  // stays until Aim lays a new corridor.
  strayed = strayed || std::ranges::find(corridor, crossed.back()) == corridor.end();
  straight = straight && !strayed;
  Merge(dtMergeCorridorStartMoved, corridor, crossed);
}

NavPathStatus Route::Status() const {
  if (IsEmpty()) return NavPathStatus::Invalid;
  return corridor.back() == goal.polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
}

Vec3 Route::NextCorner(const NavQuery& query, Vec3 from) const {
  if (straight) return end;
  std::array<Vec3, 3> corners;
  const size_t count = query.Corners(from, end, corridor, corners);
  // Corner 0 is the start itself.
  for (size_t i = 1; i < count; i++) {
    if (Length(Flat(corners[i] - from)) > kCornerReached) return corners[i];
  }
  return end;
}

void Route::Trace(const NavQuery& query, Vec3 from, NavMeshPath& path) const {
  path.status = Status();
  if (IsEmpty()) {
    path.corners.clear();
  } else if (straight) {
    path.corners.assign({from, end});
  } else {
    std::array<Vec3, kMaxCorners> corners;
    path.corners.assign(corners.data(), corners.data() + query.Corners(from, end, corridor, corners));
  }
}

}  // namespace engine
