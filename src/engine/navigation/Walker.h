#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/navigation/Route.h"

namespace engine {

/// None walks through others. Low is pushed apart from those it touches and slips round them. High also steers clear in advance.
NAMED_ENUM(ObstacleAvoidance, None, Low, High);

/// How an agent moves. Any of it may be changed at any time.
struct AgentSettings {
  /// Which surface's mesh it walks on.
  int agentType = 0;
  /// The areas it may enter, one bit each.
  int areaMask = kAllAreas;
  /// The room it takes among other agents. The distance kept from walls is the surface's.
  float radius = 0.5f;
  /// Units a second.
  float speed = 3.5f;
  /// Units a second, each second; also for braking.
  float acceleration = 60.f;
  /// Degrees a second.
  float angularSpeed = 720.f;
  /// It halts this far short of its destination.
  float stoppingDistance = 0.f;
  /// An agent never gives way to one with a higher number.
  int avoidancePriority = 50;
  ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::Low;
  /// Off, it neither walks nor is pushed, and only follows its transform.
  bool updatePosition = true;
  /// Whether it turns to face the way it walks.
  bool updateRotation = true;
};

/// An agent's place on the mesh, its route and its velocity: all of an agent that needs no scene.
class Walker {
 public:
  explicit Walker(const AgentSettings& settings) : settings(settings) {}

  /// Stands on the nearest point within reach, if there is a mesh, and keeps its destination.
  bool Place(NavQuery* mesh, Vec3 position);
  /// Leaves the mesh, and forgets its destination and velocity.
  void Reset();
  bool IsOnMesh() const { return query != nullptr; }
  /// Whether it stands on that mesh as it is now.
  bool IsOn(const NavQuery* mesh) const { return query && query == mesh && version == mesh->Version(); }
  bool Uses(const NavQuery& mesh) const { return query == &mesh; }
  Vec3 Position() const { return place.position; }
  /// Goes as far as the mesh allows.
  void Slide(Vec3 offset);

  bool SetDestination(Vec3 target);
  void ResetPath() { route.Clear(); }
  const Route& GetRoute() const { return route; }
  /// Leaves its own route as it is.
  bool CalculatePath(Vec3 target, NavMeshPath& path) const;
  /// The corners of its own route, from where it stands: what CalculatePath gives for its destination, without aiming anew.
  void TracePath(NavMeshPath& path) const;
  float RemainingDistance() const;

  Vec3 Velocity() const { return velocity; }
  /// Steering leaves the next step alone, and then works from this.
  void SetVelocity(Vec3 value);
  /// Whether its last step was along its route.
  bool IsWalking() const { return walking; }

  const AgentSettings& settings;
  bool stopped = false;

 private:
  friend class Crowd;

  /// The velocity it would have with nobody in the way.
  Vec3 Steer(float deltaTime);
  void Step(Vec3 wanted, Vec3 push, float deltaTime);

  NavQuery* query = nullptr;
  int version = 0;
  NavPoint place;
  Route route;
  Vec3 velocity{0.f};
  bool velocityWritten = false;
  bool walking = false;
};

}  // namespace engine
