#pragma once

#include "engine/navigation/Walker.h"
#include "engine/scene/Component.h"

namespace engine {

class Navigation;

/// Keeps its object on the navigation mesh and walks it to a destination. It attaches as soon as there is a mesh under it, and
/// follows when something else moves the object. Off the mesh, or disabled, only Warp does anything.
class NavMeshAgent : public Component, public AgentSettings {
 public:
  static void Describe(Schema<NavMeshAgent>& schema);

  bool IsOnNavMesh() { return Sync(); }
  NavFilter Filter() const { return {agentType, areaMask}; }

  /// Cheap enough to call every frame. False when the point is nowhere near the mesh.
  bool SetDestination(Vec3 target) { return Sync() && walker.SetDestination(target); }
  /// Its own position while it has no path.
  Vec3 Destination() { return HasPath() ? walker.GetRoute().Goal() : Position(); }
  bool HasPath() { return Sync() && !walker.GetRoute().IsEmpty(); }
  /// Along its path; 0 without one.
  float RemainingDistance() { return Sync() ? walker.RemainingDistance() : 0.f; }
  void ResetPath() { walker.ResetPath(); }
  /// True for a complete or a partial path. Its own path stays as it is.
  bool CalculatePath(Vec3 target, NavMeshPath& path);
  /// The path it is walking, from where it stands; false without one. Right after SetDestination it is the path that
  /// CalculatePath would give for that point, and cheaper, since the destination is not aimed at again.
  bool CurrentPath(NavMeshPath& path);

  /// A stopped agent keeps its path but does not walk it. Disabling lifts it.
  bool IsStopped() const { return walker.stopped; }
  void SetStopped(bool stopped) { walker.stopped = stopped; }
  Vec3 Velocity() const { return walker.Velocity(); }
  /// Carries it along, and fades at its acceleration.
  void SetVelocity(Vec3 velocity);

  /// Moves at once, as far as the mesh allows. The offset is laid flat at its full length.
  void Move(Vec3 offset);
  /// Puts the object there, on the mesh if one is near, and forgets path and velocity. True when it stands on the mesh.
  bool Warp(Vec3 position);

 private:
  friend class Navigation;

  void Enabled() override;
  void Disabled() override;
  /// Catches up with the mesh and with the transform. True when it stands on the mesh.
  bool Sync();
  void ShowPosition();
  void ShowStep(float deltaTime);

  /// Set while it is enabled.
  Navigation* navigation = nullptr;
  Walker walker{*this};
  /// Where the object was when the two last agreed.
  Vec3 shown{0.f};
  ListSlot slot;
};

}  // namespace engine
