/*
 * Holds the meshes of a scene, at most one for each agent type, and moves the agents over them.
 * Surfaces add and remove meshes, while agents and obstacles enter themselves in lists. Users
 * reach a mesh through QueryFor, which first brings all meshes up to date with the obstacles. In
 * the Agents phase, MoveAgents syncs the agents, steps the crowd and then shows the result on the
 * objects.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Scene.h"

namespace engine {

// A mesh with its query and the surface that baked it. The query refers to the mesh, so it is
// declared after it, to be built later and destroyed sooner. The agent type is a copy, so changing
// the surface's field afterwards does not lose the mesh.
struct Navigation::Ground {
  Ground(const NavMeshSurface& surface, std::span<const BakeSource> sources, std::span<const Shape> obstacles)
      : surface(&surface), agentType(surface.agentType), mesh(surface.body, sources, obstacles) {}

  Ref<const NavMeshSurface> surface;
  int agentType;
  NavMesh mesh;
  NavQuery query{mesh};
};

Navigation::Navigation(Scene& scene) : scene(scene) { scene.On(Phase::Agents).Subscribe(this, &Navigation::MoveAgents); }
Navigation::~Navigation() = default;

std::optional<NavPoint> Navigation::SamplePosition(Vec3 point, float maxDistance, NavFilter filter) {
  const NavQuery* query = QueryFor(filter.agentType);
  return query ? query->Nearest(point, maxDistance, filter.areaMask) : std::nullopt;
}

// A temporary walker does the work, so the answer comes from the same code as an agent's own path.
bool Navigation::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path, NavFilter filter) {
  const AgentSettings settings{.agentType = filter.agentType, .areaMask = filter.areaMask};
  Walker walker(settings);
  walker.Place(QueryFor(filter.agentType), from);
  return walker.CalculatePath(to, path);
}

void Navigation::SetMesh(const NavMeshSurface& surface, std::span<const BakeSource> sources) {
  // The old mesh goes first, which keeps the agent types unique, as the searches by type rely on.
  RemoveMeshOf(surface.agentType);
  grounds.push_back(std::make_unique<Ground>(surface, sources, ObstacleShapes()));
}

void Navigation::RemoveMesh(const NavMeshSurface& surface) {
  const auto own = std::ranges::find_if(grounds, [&](const auto& ground) { return ground->surface.Get() == &surface; });
  if (own != grounds.end()) RemoveMeshOf((*own)->agentType);
}

void Navigation::RemoveMeshOf(int agentType) {
  const auto ground = std::ranges::find(grounds, agentType, &Ground::agentType);
  if (ground == grounds.end()) return;
  // Walkers on this mesh refer to its query, so they have to let go before it is destroyed.
  agents.ForEach([&](NavMeshAgent& agent) {
    if (agent.walker.Uses((*ground)->query)) agent.walker.Reset();
  });
  grounds.erase(ground);
}

NavQuery* Navigation::QueryFor(int agentType) {
  // The flag stands for all meshes, so lowering it means updating each of them, not just the one
  // asked for. Any query can therefore bake tiles.
  if (std::exchange(obstaclesChanged, false)) {
    const std::vector<Shape> shapes = ObstacleShapes();
    for (const auto& ground : grounds) ground->mesh.SetObstacles(shapes);
  }
  const auto ground = std::ranges::find(grounds, agentType, &Ground::agentType);
  return ground == grounds.end() ? nullptr : &(*ground)->query;
}

std::vector<Shape> Navigation::ObstacleShapes() {
  std::vector<Shape> shapes;
  obstacles.ForEach([&](const NavMeshObstacle& obstacle) { shapes.push_back(obstacle.WorldShape()); });
  return shapes;
}

void Navigation::MoveAgents() {
  walkers.clear();
  // Syncing may slide or place a walker, so all of them are settled before the crowd looks at any.
  // Agents off the mesh are left out, as Step requires.
  agents.ForEach([this](NavMeshAgent& agent) {
    if (agent.Sync()) walkers.push_back(&agent.walker);
  });
  crowd.Step(walkers, scene.time.delta);
  agents.ForEach([this](NavMeshAgent& agent) { agent.ShowStep(scene.time.delta); });
}

}  // namespace engine
