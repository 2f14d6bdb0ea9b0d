/*
 * Checks the collision world directly, without a scene, against answers that are worked out by
 * brute force or by hand. Bodies are put into the world with a shape, a layer and a trigger flag,
 * and then contacts, casts and overlaps are asked for. The order of the results is part of what is
 * checked.
 */
#include "engine/physics/CollisionWorld.h"

#include <gmock/gmock.h>

#include <deque>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(CollisionWorld, ContactsAreThoseOfEveryAllowedPairInOrderOfAdding) {
  // Bit b of entry a allows layers a and b to meet: 0 meets 0 and 1, 1 meets 0 and 2, 2 meets 1.
  // The table is symmetric, so the order within a pair does not matter.
  constexpr LayerPairs kPairs{0b011, 0b101, 0b010};
  CollisionWorld world;
  std::deque<Body> bodies;
  for (int i = 0; i < 300; i++) bodies.emplace_back(nullptr);
  Random random(3);
  for (int step = 0; step < 3; step++) {
    std::vector<std::pair<uint64_t, uint64_t>> expected, found;
    for (int i = 0; i < 300; i++) {
      // From the second step on this moves bodies already in the world. They must keep their
      // serials, which count from 1 in the order of adding.
      world.Put(bodies[i], Shape::Sphere(random.InsideUnitSphere() * 12.f, 1), i % 3, i % 2);
    }
    for (int a = 0; a < 300; a++) {
      for (int b = a + 1; b < 300; b++) {
        // Every odd body is a trigger, and a contact needs at least one trigger in the pair.
        const bool allowed = (a % 2 || b % 2) && (kPairs[a % 3] >> (b % 3) & 1);
        if (allowed && bodies[a].GetShape().Overlaps(bodies[b].GetShape())) expected.emplace_back(a + 1, b + 1);
      }
    }
    for (const Contact& contact : world.FindContacts(kPairs)) found.push_back(contact.serials);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found, expected);
  }
}

TEST(CollisionWorld, OverlapsIncludeTriggersAndCastsDoNot) {
  CollisionWorld world;
  Body far(nullptr), trigger(nullptr), near(nullptr), around(nullptr), broken(nullptr);
  world.Put(far, Shape::Box({8, 0, 0}, Vec3(1.f)), 0, false);
  world.Put(trigger, Shape::Sphere({2, 0, 0}, 1), 0, true);
  world.Put(near, Shape::Sphere({5, 0, 0}, 1), 1, false);
  world.Put(around, Shape::Sphere({}, 1), 1, false);
  // A body whose position is not a number must turn up in no result below.
  world.Put(broken, Shape::Sphere({NAN, 0, 0}, 1), 0, false);
  const auto hitBodies = [&](uint32_t layers, bool startingInside) {
    std::vector<Body*> hit;
    for (const BodyHit& each : world.Cast({}, 0.5f, {3, 0, 0}, kInfinity, layers, startingInside)) hit.push_back(each.body);
    return hit;
  };
  // Hits come nearest first, though far was added first, and the direction need not have unit
  // length.
  EXPECT_EQ(hitBodies(~0u, true), (std::vector{&around, &near, &far}));
  EXPECT_EQ(hitBodies(0b10, false), (std::vector{&near}));
  world.Remove(around);
  const auto overlapping = world.Overlap(Shape::Sphere({}, 20), ~0u);
  // Overlaps come in the order of adding, not by distance.
  EXPECT_EQ(std::vector(overlapping.begin(), overlapping.end()), (std::vector{&far, &trigger, &near}));
}

}  // namespace
}  // namespace engine
