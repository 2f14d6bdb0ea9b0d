#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Ground belongs to one of this many areas; bit n of an area mask stands for area n.
constexpr int kNavAreaCount = 16;
constexpr int kAllAreas = -1;

/// Which ground a query may use.
struct NavFilter {
  /// Picks the mesh: each agent type has its own.
  int agentType = 0;
  int areaMask = kAllAreas;
};

/// Names one polygon of a mesh, until the ground there changes. 0 is none.
using NavPolygon = uint32_t;

/// A point on the mesh.
struct NavPoint {
  Vec3 position{0.f};
  /// The bit of the area it lies in.
  int areaMask = 0;
  NavPolygon polygon = 0;
};

enum class NavPathStatus {
  Complete,
  /// The goal cannot be reached; the path ends as near to it as it can.
  Partial,
  /// The start or the goal is nowhere near the mesh; there are no corners.
  Invalid
};

/// A way over the mesh. Keep one and pass it again, and asking for a path allocates nothing.
struct NavMeshPath {
  /// The sum of the straight distances between the corners.
  float Length() const {
    float length = 0.f;
    for (size_t i = 1; i < corners.size(); i++) length += Distance(corners[i - 1], corners[i]);
    return length;
  }

  void Clear() {
    corners.clear();
    status = NavPathStatus::Invalid;
  }

  /// The start, each turn, and the end.
  std::vector<Vec3> corners;
  NavPathStatus status = NavPathStatus::Invalid;
};

}  // namespace engine
