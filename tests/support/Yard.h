#pragma once

namespace engine {

/// A template of baked ground, 40 units square round the origin. A wall stands along x = 5, from z = -20 to z = 4; the inactive
/// "Gate" closes the rest of that line. Dead space lies a unit lower, east of the ground up to x = 30.
constexpr const char* kYard = R"({
  "NavMeshSurface": {"bakeOnEnable": true},
  "children": {
    "Ground": {"layer": "Navmesh", "BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}},
    "Wall": {"layer": "Wall", "at": [5, 0, -8], "BoxCollider": {"center": [0, 1.5, 0], "size": [1, 3, 24]}},
    "Gate": {"active": false, "at": [5, 0, 12], "NavMeshObstacle": {"center": [0, 1, 0], "size": [1, 2, 17]}},
    "Beyond": {"layer": "Deadspace", "at": [25, -1.5, 0], "BoxCollider": {"size": [10, 1, 40]}}
  }
})";

}  // namespace engine
