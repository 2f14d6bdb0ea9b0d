#include "engine/dungeon/Level.h"

#include "engine/core/Random.h"
#include "engine/dungeon/scenery/Dressing.h"

namespace engine {
namespace {

/// How far the camera sees past the floor: further up the screen than down it.
const Vec2 kMarginBefore{12, 13}, kMarginAfter{12, 22};
/// With the road's own width, this leaves room for a walker however narrow the road is.
constexpr float kRoadVerge = 0.6f;
/// Between two solid things, or one and the floor's rim, a gap narrower than this is closed. A walker can barely pass through
/// one, and one that ends in a point, as between a post's corner and a wall, holds him fast when he is steered into it.
constexpr float kNarrowestGap = 2.f;
/// A bridge to the rim reaches this far into the wall behind it, so that no crack is left.
constexpr float kIntoTheWall = 0.5f;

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
    CloseGapsRound(foot, placement.solid);
  }
  if (placement.paving > 0) scenery.stamps.push_back({Stamp::Paving, {foot, foot, placement.paving}, 1.3f});
  if (mesh) scenery.Stand({mesh, pose.position, YawOf(pose.rotation * kForward), pose.scale.x}, 0.8f);
  const float bare = std::max(placement.paving, mesh || placement.solid > 0 ? placement.solid + 0.5f : 0.f);
  if (bare > 0) scenery.clearings.push_back({foot, foot, bare});
  if (placement.spawn) spawns.push_back({placement.spawn, pose});
}

void Level::CloseGapsRound(Vec2 foot, float radius) {
  const float reach = radius * std::sqrt(2.f);
  for (const Stroke& post : posts) {
    const float gap = Length(post.from - foot) - reach - post.radius;
    if (gap < kNarrowestGap && !CrossesRoad(foot, post.from))
      colliders.AddBridge(foot, post.from, std::min(radius, post.radius / std::sqrt(2.f)));
  }
  posts.push_back({foot, foot, reach});

  for (const Stroke& edge : shape.edges) {
    const Vec2 along = edge.to - edge.from;
    const float t = Clamp01(glm::dot(foot - edge.from, along) / std::max(glm::dot(along, along), 1e-6f));
    const Vec2 rim = edge.from + along * t;
    const float distance = Length(rim - foot);
    if (distance - reach < kNarrowestGap && distance > 1e-3f && !CrossesRoad(foot, rim))
      colliders.AddBridge(foot, rim + (rim - foot) / distance * kIntoTheWall, radius);
  }
}

bool Level::CrossesRoad(Vec2 from, Vec2 to) const {
  for (const float t : {0.25f, 0.5f, 0.75f}) {
    if (layout.DistanceToRoad(glm::mix(from, to, t)) < 0) return true;
  }
  return false;
}

}  // namespace engine
