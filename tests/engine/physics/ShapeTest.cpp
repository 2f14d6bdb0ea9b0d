/*
 * Checks overlaps and swept spheres on single shapes with distances chosen just inside and just
 * outside the limit. A shape is a box core given by half its size and rounded by a radius, so
 * spheres and capsules are the same type with a thin core.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The core is a line from y = -1 to y = 1, and with the radius of 0.5 the capsule is 3 high.
Shape Capsule(Vec3 center, Quat rotation = kNoRotation) { return {center, rotation, {0, 1, 0}, 0.5f}; }

TEST(Shape, OverlapsByTrueFormNotByBounds) {
  const Shape cube = Shape::Box({0, 0, 0}, Vec3(1.f));
  const Quat lying = AngleAxis(90, kForward);
  // At the corner, 1.3 leaves a gap of 0.3 each way, 0.42 in all and less than the radius of 0.5;
  // 1.4 leaves 0.57. The turned box at (1.8, 1.8) would overlap by its bounds, but its face stops
  // 0.13 short of the corner.
  const struct {
    const char* name;
    Shape a, b;
    bool overlap;
  } cases[] = {
      {"sphere at a corner", cube, Shape::Sphere({1.3f, 0, 1.3f}, 0.5f), true},
      {"sphere past a corner", cube, Shape::Sphere({1.4f, 0, 1.4f}, 0.5f), false},
      {"turned box reaches", cube, Shape::Box({2.4f, 0, 0}, Vec3(1.f), Yaw(45)), true},
      {"turned box falls short", cube, Shape::Box({1.8f, 0, 1.8f}, Vec3(1.f), Yaw(45)), false},
      {"box in a box", cube, Shape::Box({0, 0, 0}, Vec3(0.1f)), true},
      {"capsule by a face", cube, Capsule({1.49f, 0, 0}), true},
      {"capsule off a face", cube, Capsule({1.51f, 0, 0}), false},
      {"capsules end to side", Capsule({0, 0, 0}), Capsule({1.9f, 0, 0}, lying), true},
      {"capsules side by side", Capsule({0, 0, 0}), Capsule({1.1f, 0, 0}), false},
      {"capsules in one place", Capsule({0, 0, 0}), Capsule({0, 0, 0}), true},
  };
  for (const auto& [name, a, b, overlap] : cases) {
    EXPECT_EQ(a.Overlaps(b), overlap) << name;
    // The answer must not depend on which shape is asked.
    EXPECT_EQ(b.Overlaps(a), overlap) << name;
  }
}

TEST(Shape, CastsLandOnTheSurface) {
  const Shape floor = Shape::Box({0, -0.5f, 0}, {70, 0.5f, 70});
  const auto fromAbove = floor.Cast({3, 100, 4}, 0, -kUp, kInfinity);
  ASSERT_TRUE(fromAbove);
  EXPECT_EQ(fromAbove->point, Vec3(3, 0, 4));
  EXPECT_EQ(fromAbove->normal, kUp);
  EXPECT_TRUE(floor.Cast({3, 0, 4}, 0, -kUp, 1)) << "starting on the surface";
  EXPECT_FALSE(floor.Cast({3, -0.2f, 4}, 0, -kUp, 1)) << "starting inside";
  EXPECT_FALSE(floor.Cast({3, 2, 4}, 0, -kUp, 1.9f)) << "too short";

  // The radii add up to 1 and the centres pass 0.6 apart, so they meet 0.8 before x = 5, at 4.2.
  // The touching point is halfway between them, at (4.6, 0, 0.3).
  const auto swept = Capsule({5, 0, 0.6f}).Cast({0, 0, 0}, 0.5f, kRight, 10);
  ASSERT_TRUE(swept);
  EXPECT_NEAR(swept->distance, 4.2f, 1e-3f);
  EXPECT_LT(Distance(swept->point, {4.6f, 0, 0.3f}), 1e-3f);
  EXPECT_FALSE(Capsule({5, 0, 1.01f}).Cast({0, 0, 0}, 0.5f, kRight, 10));
}

}  // namespace
}  // namespace engine
