#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavTypes.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// Moves a round body over the mesh where a straight step of it meets a wall. The mesh is the ground that the body's centre
/// may stand on, so its walls have the sharp corners of the things they keep the body from; the body itself is round. Along a
/// wall it keeps the part of the step that runs along it, into a corner it stops, and pushed against a wall within its own
/// width of where that wall turns away, it is turned round that end as a round body is.
class WallSlide {
 public:
  explicit WallSlide(const dtNavMeshQuery& detour);

  /// Where a body at `from` pushed toward `to` comes to rest; none for a move longer than a body's width. `Crossed` then gives
  /// the polygons on the way there, from the start's to the end's.
  std::optional<NavPoint> Push(const NavPoint& from, Vec3 to, const dtQueryFilter& filter);
  std::span<const NavPolygon> Crossed() const { return way; }

 private:
  struct Wall {
    Vec3 from, to;
    /// Flat and of unit length, toward the ground beside it.
    Vec3 inward;
  };
  struct Rest {
    Vec3 position;
    int polygon;
  };

  /// The point of the polygons round the start that is nearest to a target, as seen from above.
  Rest Nearest(Vec3 target) const;
  /// The step, bent as the rounded end of the wall that stopped it would bend it; none when no such end is near.
  std::optional<Vec3> RoundedStep(Vec3 start, Vec3 step, Vec3 stop, float rounding) const;
  /// Where the walls that go on straight from this end of one turn away from the ground, within reach of that end; none
  /// where they turn toward it, as in the corner of a room.
  std::optional<Vec3> OuterCorner(const Wall& wall, Vec3 end, float reach) const;
  /// The polygons that can be reached from the start without going further from it than this.
  void Gather(const NavPoint& from, float reach, const dtQueryFilter& filter);
  void CollectWalls(const dtQueryFilter& filter);

  const dtNavMeshQuery& detour;
  std::vector<NavPolygon> polygons, parents, way;
  int found = 0;
  std::vector<Wall> walls;
};

}  // namespace engine
