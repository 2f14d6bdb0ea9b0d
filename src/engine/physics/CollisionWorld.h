#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/BoundsTree.h"

namespace engine {

class Collider;

constexpr int kMaxPhysicsLayers = 32;
/// For each layer, the layers that its triggers and colliders notice, one bit each. It is symmetric.
using LayerPairs = std::array<uint32_t, kMaxPhysicsLayers>;

/// A collider as the collision world knows it. It must be removed from the world before it is freed.
class Body {
 public:
  explicit Body(Collider* collider) : collider(collider) {}

  const Shape& GetShape() const { return shape; }
  /// Counts up as bodies are added, and is 0 while it is in no world.
  uint64_t Serial() const { return serial; }

  Collider* const collider;

 private:
  friend class CollisionWorld;

  Shape shape;
  uint64_t serial = 0;
  BoundsTree* tree = nullptr;
  BoundsTree::Leaf* leaf = nullptr;
};

/// Two bodies that overlap, at least one of them a trigger; the older comes first.
struct Contact {
  std::pair<uint64_t, uint64_t> serials;
  Body *first, *second;
};

struct BodyHit : ShapeHit {
  Body* body = nullptr;
};

/// Answers what overlaps what. Answers come in the order in which the bodies were added, never in that of the trees, and stay
/// valid until the next question of the same kind. Layer masks have one bit for each layer.
class CollisionWorld {
 public:
  /// Adds a body or brings it up to date. A shape that is not finite touches nothing.
  void Put(Body& body, const Shape& shape, int layer, bool isTrigger);
  void Remove(Body& body);

  /// Triggers too.
  std::span<Body* const> Overlap(const Shape& shape, uint32_t layers);
  /// Nearest first, without triggers. With `startingInside`, what the sphere overlaps at the start is hit at distance 0.
  std::span<const BodyHit> Cast(Vec3 origin, float radius, Vec3 direction, float distance, uint32_t layers, bool startingInside);
  /// Ordered by their serials.
  std::span<const Contact> FindContacts(const LayerPairs& pairs);

 private:
  struct LayerTrees {
    BoundsTree solids, triggers;
  };

  template <class Visit>
  void ForEachLayer(uint32_t layers, Visit visit);
  void Unlist(Body& body);

  std::array<LayerTrees, kMaxPhysicsLayers> trees;
  uint32_t usedLayers = 0;
  uint64_t lastSerial = 0;

  std::vector<Body*> overlapping, crossed;
  std::vector<BodyHit> hits;
  std::vector<BoundsTree::Pair> near;
  std::vector<Contact> contacts;
};

}  // namespace engine
