#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ActiveList.h"
#include "engine/core/Ref.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavTypes.h"

namespace engine {

struct BakeSource;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class NavQuery;
class Scene;
struct Shape;

/// The scene's navigation meshes, one for each agent type. It answers questions about them and moves the agents.
class Navigation : public Tracked {
 public:
  explicit Navigation(Scene& scene);
  ~Navigation() override;

  /// The nearest point of the mesh within that distance.
  std::optional<NavPoint> SamplePosition(Vec3 point, float maxDistance, NavFilter filter = {});
  /// True for a complete or a partial path.
  bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path, NavFilter filter = {});

 private:
  friend class NavMeshAgent;
  friend class NavMeshObstacle;
  friend class NavMeshSurface;

  struct Ground;

  void SetMesh(const NavMeshSurface& surface, std::span<const BakeSource> sources);
  void RemoveMesh(const NavMeshSurface& surface);
  void RemoveMeshOf(int agentType);
  /// With the obstacles as they are now; null while that type has no mesh.
  NavQuery* QueryFor(int agentType);
  std::vector<Shape> ObstacleShapes();
  void MoveAgents();

  Scene& scene;
  std::vector<std::unique_ptr<Ground>> grounds;
  ActiveList<NavMeshAgent> agents;
  ActiveList<NavMeshObstacle> obstacles;
  bool obstaclesChanged = false;
  Crowd crowd;
  std::vector<Walker*> walkers;
};

}  // namespace engine
