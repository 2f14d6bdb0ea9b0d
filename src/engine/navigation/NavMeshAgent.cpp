/*
 * Keeps two positions in agreement: that of the object, which anything may write, and that of the
 * walker, which stays on the mesh. Sync takes outside changes from the object to the walker, and
 * ShowPosition and ShowStep carry the walker's moves back. The field `shown` holds the object's
 * position at the last agreement, so a difference from it means that something else moved the
 * object. Calls that need the walker in place therefore begin with Sync.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// A transform written further away than this has jumped; a nearer one has walked, and walls hold it back.
constexpr float kLongestStride = 1.f;

}  // namespace

REGISTER_CLASS(NavMeshAgent);

void NavMeshAgent::Describe(Schema<NavMeshAgent>& schema) {
  schema.Field("agentType", &NavMeshAgent::agentType);
  schema.Field("areaMask", &NavMeshAgent::areaMask);
  schema.Field("radius", &NavMeshAgent::radius);
  schema.Field("speed", &NavMeshAgent::speed);
  schema.Field("acceleration", &NavMeshAgent::acceleration);
  schema.Field("angularSpeed", &NavMeshAgent::angularSpeed);
  schema.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  schema.Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
  schema.Field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance);
  schema.Field("updatePosition", &NavMeshAgent::updatePosition);
  schema.Field("updateRotation", &NavMeshAgent::updateRotation);
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavMeshPath& path) {
  Sync();
  return walker.CalculatePath(target, path);
}

bool NavMeshAgent::CurrentPath(NavMeshPath& path) {
  Sync();
  walker.TracePath(path);
  return path.status != NavPathStatus::Invalid;
}

void NavMeshAgent::SetVelocity(Vec3 velocity) {
  if (Sync()) walker.SetVelocity(velocity);
}

void NavMeshAgent::Move(Vec3 offset) {
  if (!Sync()) return;
  // Not Normalized, which would drop the shortest steps.
  const float flatLength = Length(Flat(offset));
  // An offset of (3, 4, 0) is 5 long and 3 when flat, so it becomes (5, 0, 0). One that points
  // straight up or down has no flat direction and moves nothing.
  if (flatLength > 0.f) walker.Slide(Flat(offset) * (Length(offset) / flatLength));
  ShowPosition();
}

bool NavMeshAgent::Warp(Vec3 position) {
  // Resetting comes first, so that Sync places the walker afresh even when the warp is short
  // enough to pass for a stride.
  walker.Reset();
  Object().SetPosition(position);
  return Sync();
}

void NavMeshAgent::Enabled() {
  navigation = &GetScene().Get<Navigation>();
  navigation->agents.Add(*this, slot);
}

void NavMeshAgent::Disabled() {
  // Clearing the pointer makes Sync fail until the agent is enabled again.
  if (navigation) std::exchange(navigation, nullptr)->agents.Remove(slot);
  walker.Reset();
  walker.stopped = false;
}

bool NavMeshAgent::Sync() {
  if (!navigation) return false;
  NavQuery* mesh = navigation->QueryFor(agentType);
  const Vec3 position = Position();
  const bool placed = walker.IsOn(mesh);
  // The usual case, and cheap. Exact comparison works because `shown` was read back from the
  // object.
  if (placed && position == shown) return true;

  const Vec3 offset = position - walker.Position();
  // A move of 0.5 slides and can be held by a wall, while one of 3 is placed anew. Without
  // updatePosition the two positions may drift apart, so the offset says nothing about a stride
  // and the walker is placed at the object.
  if (placed && updatePosition && Length(offset) <= kLongestStride) {
    walker.Slide(Flat(offset));
  } else if (!walker.Place(mesh, position)) {
    return false;
  }
  ShowPosition();
  return true;
}

void NavMeshAgent::ShowPosition() {
  if (updatePosition && walker.Position() != Position()) Object().SetPosition(walker.Position());
  // Read back from the object even when nothing was written, since the two may differ without
  // updatePosition.
  shown = Position();
}

void NavMeshAgent::ShowStep(float deltaTime) {
  if (!walker.IsOnMesh()) return;
  const Vec3 heading = Normalized(walker.Velocity());
  if (!updateRotation || !walker.IsWalking() || heading == Vec3(0.f)) return ShowPosition();
  GameObject& object = Object();
  // With an angularSpeed of 120 and a step of 0.05, it turns by 6 at most.
  const Quat turned = RotateTowards(object.Rotation(), LookRotation(heading), angularSpeed * deltaTime);
  // Turning leaves the position where it was, so it can be compared before the turn, and one write carries both.
  if (updatePosition && walker.Position() != object.Position()) {
    object.SetPositionAndRotation(walker.Position(), turned);
  } else {
    object.SetRotation(turned);
  }
  shown = object.Position();
}

}  // namespace engine
