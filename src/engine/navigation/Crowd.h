#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class dtObstacleAvoidanceQuery;
class dtProximityGrid;

namespace engine {

class Walker;

/// Moves walkers along their routes and out of each other's way. It is built from DetourCrowd's parts, because the ready-made
/// crowd has no priorities, finds its paths frames later, and owns every velocity.
class Crowd {
 public:
  Crowd();
  ~Crowd();

  /// Each walker is on its mesh.
  void Step(std::span<Walker* const> walkers, float deltaTime);

 private:
  /// A walker as it was when the step began, so that none sees another's move.
  struct Member {
    Vec3 position, velocity, wanted;
    float radius;
    int priority;
  };

  void FillGrid();
  /// The nearest few members within that gap of one, leaving out those that it need not give way to.
  std::span<const unsigned short> Neighbours(size_t index, float gap);
  Vec3 SteerClear(size_t index, float speed);
  /// Turns the wanted velocity along those it touches, and returns how far they push it.
  Vec3 Jostle(size_t index, Vec3 goal, Vec3& wanted);

  std::vector<Member> members;
  std::vector<unsigned short> neighbours;
  std::unique_ptr<dtProximityGrid> grid;
  int gridCapacity = 0;
  std::unique_ptr<dtObstacleAvoidanceQuery> avoidance;
};

}  // namespace engine
