#pragma once

#include "engine/dungeon/LevelColliders.h"
#include "engine/dungeon/Theme.h"
#include "engine/dungeon/layout/FloorShape.h"
#include "engine/dungeon/scenery/Scenery.h"

namespace engine {

/// A layout furnished by a theme: its colliders, its scenery and the templates to instantiate.
class Level {
 public:
  struct Spawn {
    Ref<GameObject> original;
    PropPose pose;
  };

  Level(LevelLayout plan, const Theme& theme, const MeshFinder& findMesh, Random& random);

  const LevelLayout layout;
  const FloorShape shape;
  LevelColliders colliders;
  Scenery scenery;
  /// In the order of the theme's placements, then of the sockets.
  std::vector<Spawn> spawns;

 private:
  void Offer(const SocketPlacement& placement, const Socket& socket, const Mesh* mesh, Random& random);
  void Place(const SocketPlacement& placement, const PropPose& pose, const Mesh* mesh);
};

}  // namespace engine
