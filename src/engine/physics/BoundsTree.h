#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Shape.h"

struct btDbvtNode;

namespace engine {

class Body;

/// The broad phase: finds the bodies whose bounds may meet something. Each search appends to a list, in no particular order.
class BoundsTree {
 public:
  using Leaf = btDbvtNode;
  using Pair = std::pair<Body*, Body*>;

  BoundsTree();
  ~BoundsTree();

  Leaf* Insert(Body& body, const WorldBounds& bounds);
  void Move(Leaf* leaf, const WorldBounds& bounds);
  void Remove(Leaf* leaf);
  bool IsEmpty() const { return leaves == 0; }

  void FindWithin(const WorldBounds& bounds, std::vector<Body*>& found);
  /// The direction has unit length.
  void FindAlong(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<Body*>& found);
  /// One body of this tree with one of the other, which may be this one; each pair once.
  void FindPairs(BoundsTree& other, std::vector<Pair>& found);

 private:
  struct Nodes;

  /// The root, after rebalancing if much has been added.
  const Leaf* Root();

  std::unique_ptr<Nodes> nodes;
  int leaves = 0;
  int addedSinceBalance = 0;
};

}  // namespace engine
