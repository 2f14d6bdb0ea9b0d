#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavTypes.h"
#include "engine/navigation/WallSlide.h"

class dtNavMeshQuery;

namespace engine {

class NavMesh;

/// Polygons that adjoin one another, in walking order.
using Corridor = std::vector<NavPolygon>;

/// Searches on one mesh. It remembers recent answers, because a crowd asks much the same thing over and over.
class NavQuery {
 public:
  /// A start, a goal or an agent further than this from the mesh is not on it.
  static constexpr float kReach = 4.f;

  explicit NavQuery(const NavMesh& mesh);
  ~NavQuery();

  int Version() const;
  std::optional<NavPoint> Nearest(Vec3 point, float maxDistance, int areaMask) const;
  /// The nearest point within reach.
  std::optional<NavPoint> Locate(Vec3 point, int areaMask);
  /// Walks toward a point close by as a round body would, sliding along edges. `Crossed` then gives the polygons on the way.
  NavPoint Slide(const NavPoint& from, Vec3 to, int areaMask);
  /// Whether the straight line stays on the mesh. `Crossed` then gives the polygons on the way.
  bool Sees(const NavPoint& from, const NavPoint& to, int areaMask);
  std::span<const NavPolygon> Crossed() const { return {crossed.data(), static_cast<size_t>(crossedCount)}; }
  /// The shortest way, which ends as near as it can to a goal that is out of reach. Valid until the next search.
  const Corridor& Search(const NavPoint& from, const NavPoint& to, int areaMask);
  /// Pulls a string through a corridor and writes its first corners, the start among them. Returns how many.
  size_t Corners(Vec3 from, Vec3 to, const Corridor& corridor, std::span<Vec3> corners) const;
  Vec3 ClosestOn(NavPolygon polygon, Vec3 point) const;

 private:
  struct LocateMemo {
    Vec3 point{0.f};
    int areaMask = 0, version = 0;
    std::optional<NavPoint> answer;
  };
  struct SearchKey {
    bool operator==(const SearchKey&) const = default;

    NavPolygon from = 0, to = 0;
    /// Polygons can be large, so the ends also have to be in the same few square metres.
    Int2 fromCell{0}, toCell{0};
    int areaMask = 0, version = 0;
  };
  struct SearchMemo {
    SearchKey key;
    Corridor answer;
  };

  NavPoint PointOn(NavPolygon polygon, Vec3 position) const;

  const NavMesh& mesh;
  std::unique_ptr<dtNavMeshQuery> detour;
  WallSlide walls;
  std::vector<NavPolygon> crossed;
  int crossedCount = 0;
  LocateMemo located;
  /// Each key has one place here, and a newer answer takes it.
  std::vector<SearchMemo> searches;
};

}  // namespace engine
