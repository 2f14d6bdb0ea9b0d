/*
 * Keeps bodies in two bounds trees per layer, one for solids and one for triggers, and answers
 * queries in two stages. The trees gather candidates by their roomy bounds, then exact shape tests
 * drop the misses. Sorting by serial, or by distance and then serial for casts, hides the order in
 * which the trees gave them.
 */
#include "engine/physics/CollisionWorld.h"

#include <bit>

namespace engine {

template <class Visit>
void CollisionWorld::ForEachLayer(uint32_t layers, Visit visit) {
  // The step clears the lowest set bit, so a mask of 0b1010 visits layer 1, then layer 3. Layers
  // that have held no body yet are skipped.
  for (uint32_t left = layers & usedLayers; left; left &= left - 1) visit(static_cast<size_t>(std::countr_zero(left)));
}

void CollisionWorld::Put(Body& body, const Shape& shape, int layer, bool isTrigger) {
  // Kept through moves, layer changes and spells with a shape that is not finite, since Unlist
  // leaves it alone. Only Remove resets it, so a body put back afterwards counts as new.
  if (!body.serial) body.serial = ++lastSerial;
  LayerTrees& both = trees.at(static_cast<size_t>(layer));
  BoundsTree& tree = isTrigger ? both.triggers : both.solids;
  body.shape = shape;
  if (!shape.IsFinite()) {
    Unlist(body);
  } else if (body.tree == &tree) {
    tree.Move(body.leaf, shape.Bounds());
  } else {
    Unlist(body);
    body.tree = &tree;
    body.leaf = tree.Insert(body, shape.Bounds());
    usedLayers |= 1u << layer;
  }
}

void CollisionWorld::Remove(Body& body) {
  Unlist(body);
  body.serial = 0;
}

void CollisionWorld::Unlist(Body& body) {
  if (body.tree) std::exchange(body.tree, nullptr)->Remove(body.leaf);
}

std::span<Body* const> CollisionWorld::Overlap(const Shape& shape, uint32_t layers) {
  overlapping.clear();
  if (!shape.IsFinite()) return overlapping;
  const WorldBounds bounds = shape.Bounds();
  ForEachLayer(layers, [&](size_t layer) {
    trees[layer].solids.FindWithin(bounds, overlapping);
    trees[layer].triggers.FindWithin(bounds, overlapping);
  });
  std::erase_if(overlapping, [&](const Body* body) { return !body->shape.Overlaps(shape); });
  std::ranges::sort(overlapping, {}, &Body::serial);
  return overlapping;
}

std::span<const BodyHit> CollisionWorld::Cast(Vec3 origin, float radius, Vec3 direction, float distance, uint32_t layers,
                                              bool startingInside) {
  crossed.clear();
  hits.clear();
  direction = Normalized(direction);
  const Shape start = Shape::Sphere(origin, radius);
  // The negated comparisons turn away NaN as well. An infinite distance passes, and FindAlong
  // shortens it for the tree search.
  if (!start.IsFinite() || !(Length(direction) > 0.f) || !(distance >= 0.f)) return hits;

  ForEachLayer(layers, [&](size_t layer) { trees[layer].solids.FindAlong(origin, start.radius, direction, distance, crossed); });
  for (Body* body : crossed) {
    if (const auto hit = body->shape.Cast(origin, start.radius, direction, distance)) {
      hits.push_back({*hit, body});
    } else if (startingInside && body->shape.Overlaps(start)) {
      // Shape::Cast finds nothing when the sphere starts inside, so this case needs its own
      // overlap test. With no surface crossed, the normal simply faces back along the sweep.
      hits.push_back({{origin, -direction, 0.f}, body});
    }
  }
  std::ranges::sort(hits, {}, [](const BodyHit& hit) { return std::pair(hit.distance, hit.body->serial); });
  return hits;
}

std::span<const Contact> CollisionWorld::FindContacts(const LayerPairs& pairs) {
  near.clear();
  ForEachLayer(usedLayers, [&](size_t layer) {
    BoundsTree& triggers = trees[layer].triggers;
    if (triggers.IsEmpty()) return;
    ForEachLayer(pairs[layer], [&](size_t other) {
      triggers.FindPairs(trees[other].solids, near);
      // With symmetric pairs, layers 2 and 5 would each find the other's triggers, so only the
      // lower layer searches.
      if (other >= layer) triggers.FindPairs(trees[other].triggers, near);
    });
  });

  contacts.clear();
  for (auto [first, second] : near) {
    // Serials 7 and 3 become (3, 7) whichever tree gave them first, so a lasting contact has the
    // same key in each step.
    if (first->serial > second->serial) std::swap(first, second);
    if (first->shape.Overlaps(second->shape)) contacts.push_back({{first->serial, second->serial}, first, second});
  }
  std::ranges::sort(contacts, {}, &Contact::serials);
  return contacts;
}

}  // namespace engine
