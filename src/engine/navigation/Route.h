#pragma once

#include "engine/navigation/NavQuery.h"

namespace engine {

/// The way from a moving start to a moving goal. Aiming it anew is cheap while the goal is in sight or has barely moved.
class Route {
 public:
  /// False, and the route is cleared, when the goal is nowhere near the mesh.
  bool Aim(NavQuery& query, const NavPoint& from, Vec3 target, int areaMask);
  /// Follows a start that has moved across these polygons.
  void Advance(std::span<const NavPolygon> crossed);
  void Clear() { corridor.clear(); }

  bool IsEmpty() const { return corridor.empty(); }
  /// Whether the start has left the corridor, which may now wind the wrong way round a corner, and should be aimed anew.
  bool HasStrayed() const { return strayed && !IsEmpty(); }
  NavPathStatus Status() const;
  /// The goal on the mesh, reachable or not.
  Vec3 Goal() const { return goal.position; }
  /// Where the way ends.
  Vec3 End() const { return end; }
  /// The next point to walk straight at.
  Vec3 NextCorner(const NavQuery& query, Vec3 from) const;
  void Trace(const NavQuery& query, Vec3 from, NavMeshPath& path) const;

 private:
  bool FollowGoal(NavQuery& query, const NavPoint& from, const NavPoint& moved, int areaMask);

  Corridor corridor;
  NavPoint goal;
  Vec3 end{0.f};
  /// Where the goal was, and which mesh and areas applied, when the corridor was found.
  Vec3 plannedGoal{0.f};
  int plannedVersion = 0, plannedAreas = 0;
  /// The end was in sight, and the start has not left the corridor since.
  bool straight = false;
  bool strayed = false;
};

}  // namespace engine
