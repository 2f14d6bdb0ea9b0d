#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class ContentFiles;

/// Where a cast first touches a collider.
struct RaycastHit : ShapeHit {
  Collider* collider = nullptr;
};

/// The scene's colliders. Queries see this frame's transforms, and after each physics step it calls the trigger hooks.
class Physics : public Tracked {
 public:
  explicit Physics(Scene& scene);

  /// The layers between which triggers run, from the "triggerPairs" of layers.json; none without the file. Throws a DataError
  /// for a broken one.
  static LayerPairs ReadTriggerPairs(const ContentFiles& files);

  // Overlaps include triggers, and answer in the order in which the colliders were enabled.
  std::vector<Collider*> Overlap(const Shape& shape, LayerMask layers = kAllLayers);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers) {
    return Overlap(Shape::Sphere(center, radius), layers);
  }
  std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = kAllLayers) {
    return Overlap(Shape::Box(center, halfExtents, rotation), layers);
  }

  // Casts ignore triggers. The direction may have any length; a zero one hits nothing.
  /// Misses a collider that it starts in.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity, LayerMask layers = kAllLayers) {
    return SphereCast(origin, 0.f, direction, distance, layers);
  }
  /// Misses a collider that it starts in.
  std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                                       LayerMask layers = kAllLayers);
  /// Nearest first. A collider that it starts in is hit at distance 0.
  std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                                        LayerMask layers = kAllLayers);

 private:
  friend class Collider;

  /// Two colliders that overlapped in a step. Hooks destroy and disable things, so it holds them weakly.
  struct Touch {
    /// Neither has been disabled since, not even for a moment.
    bool IsCurrent() const;

    std::pair<uint64_t, uint64_t> serials;
    Ref<Collider> first, second;
  };
  using Hook = void (Component::*)(Collider&);

  void Put(Collider& collider);
  void Remove(Collider& collider);
  /// The world, with every move so far in it.
  CollisionWorld& World();
  void StepTriggers();
  static void Report(const Touch& touch, Hook hook);

  CollisionWorld world;
  LayerPairs pairs{};
  ActiveList<Collider> stale;
  /// Ordered by their serials.
  std::vector<Touch> touches, previous;
  std::vector<size_t> entered;
};

}  // namespace engine
