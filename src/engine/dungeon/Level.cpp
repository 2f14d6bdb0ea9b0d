#include "engine/dungeon/Level.h"

#include "engine/core/Random.h"
#include "engine/dungeon/scenery/Dressing.h"

namespace engine {
namespace {

/// How far the camera sees past the floor: further up the screen than down it.
const Vec2 kMarginBefore{12, 13}, kMarginAfter{12, 22};
/// With the road's own width, this leaves room for a walker however narrow the road is.
constexpr float kRoadVerge = 0.6f;

}  // namespace

Level::Level(LevelLayout plan, const Theme& theme, const MeshFinder& findMesh, Random& random)
    : layout(std::move(plan)), shape(layout), colliders(layout, shape) {
  scenery.low = shape.low - kMarginBefore;
  scenery.high = shape.high + kMarginAfter;
  scenery.clearings = layout.roads;
  for (const Stroke& road : layout.roads) scenery.stamps.push_back({Stamp::Path, road, 0.7f});

  for (const SocketPlacement& placement : theme.placements) {
    const Mesh* mesh = placement.model.empty() ? nullptr : findMesh(placement.model);
    if (placement.socket == SocketType::None) Offer(placement, Socket{}, mesh, random);
    for (const Socket& socket : layout.sockets) {
      if (socket.type == placement.socket) Offer(placement, socket, mesh, random);
    }
  }
  Dress(scenery, shape, theme.dressing, findMesh, random);
}

void Level::Offer(const SocketPlacement& placement, const Socket& socket, const Mesh* mesh, Random& random) {
  if (placement.chance <= 0 || random.Value() > placement.chance) return;
  for (const float side : {1.f, -1.f}) {
    PropPose pose{socket.position + Yaw(socket.yaw) * (placement.offset * Vec3(side, 1, 1)),
                  Yaw(socket.yaw + placement.yaw * side), Vec3(placement.scale)};
    if (!placement.selectionRule || placement.selectionRule->CanSelect(socket, pose, layout, random)) {
      if (placement.transformationRule) {
        const PropPose change = placement.transformationRule->GetTransform(socket, layout, pose, random);
        pose = {pose.position + pose.rotation * change.position, pose.rotation * change.rotation, pose.scale * change.scale};
      }
      Place(placement, pose, mesh);
    }
    if (!placement.mirror) break;
  }
}

void Level::Place(const SocketPlacement& placement, const PropPose& pose, const Mesh* mesh) {
  const Vec2 foot = OnGround(pose.position);
  if (placement.solid > 0) {
    const float toCorner = placement.solid * std::sqrt(2.f);
    if (layout.DistanceToRoad(foot) < toCorner + kRoadVerge) return;
    colliders.AddPost(pose.position, placement.solid);
  }
  if (placement.paving > 0) scenery.stamps.push_back({Stamp::Paving, {foot, foot, placement.paving}, 1.3f});
  if (mesh) scenery.Stand({mesh, pose.position, YawOf(pose.rotation * kForward), pose.scale.x}, 0.8f);
  const float bare = std::max(placement.paving, mesh || placement.solid > 0 ? placement.solid + 0.5f : 0.f);
  if (bare > 0) scenery.clearings.push_back({foot, foot, bare});
  if (placement.spawn) spawns.push_back({placement.spawn, pose});
}

}  // namespace engine
