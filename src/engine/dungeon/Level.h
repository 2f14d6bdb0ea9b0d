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
  /// Walls off what lies between a new post and the floor's rim or the posts before it, where that is too narrow to walk.
  void CloseGapsRound(Vec2 foot, float radius);
  bool CrossesRoad(Vec2 from, Vec2 to) const;

  /// The solid things placed so far, each as a disc that holds it.
  std::vector<Stroke> posts;
};

}  // namespace engine
