#include "engine/dungeon/Level.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/dungeon/layout/HandBuiltLayout.h"
#include "engine/dungeon/layout/LayoutGenerator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

GameObject marker(nullptr, "Marker");

const Mesh* FindTree(const std::string&) {
  static Mesh tree;
  tree.bounds = {{-1.5f, 0, -1.5f}, {1.5f, 5, 1.5f}};
  return &tree;
}

/// Far more cluttered than a real theme: it tries to block every second tile.
Level Generate(uint64_t seed) {
  const Theme theme{.dressing = {{.models = {"Tree"}, .depth = {1.5f, 7}, .spacing = 2.4f}},
                    .placements = {{.socket = SocketType::Start, .spawn = &marker},
                                   {.socket = SocketType::End, .spawn = &marker},
                                   {.socket = SocketType::PointOfInterest, .spawn = &marker},
                                   {.socket = SocketType::Floor, .chance = 0.5f, .model = "Tree", .solid = 0.8f}}};
  Random random(seed);
  return Level(GenerateLayout({}, random), theme, FindTree, random);
}

NavMesh Bake(const Level& level) {
  std::vector<BakeSource> sources;
  for (const Shape& shape : level.colliders.floor) sources.push_back({shape, 0});
  for (const Shape& shape : level.colliders.walls) sources.push_back({shape});
  return NavMesh(BakeSettings{}, sources, {});
}

void ExpectSpawnsReachable(const Level& level) {
  const NavMesh mesh = Bake(level);
  NavQuery query(mesh);
  const auto start = query.Nearest(Vec3(0), 0.5f, kAllAreas);
  ASSERT_TRUE(start);
  for (const Level::Spawn& spawn : level.spawns) {
    const auto goal = query.Nearest(spawn.pose.position, 0.5f, kAllAreas);
    ASSERT_TRUE(goal);
    EXPECT_EQ(query.Search(*start, *goal, kAllAreas).back(), goal->polygon);
  }
}

/// Eight runs of 25 seeds, so that they can go side by side.
class LevelSeedsTest : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(From, LevelSeedsTest, testing::Range(0, 200, 25));

TEST_P(LevelSeedsTest, StartEndAndPointsOfInterestAreConnected) {
  for (int seed = GetParam(); seed < GetParam() + 25; seed++) {
    SCOPED_TRACE(seed);
    const Level level = Generate(static_cast<uint64_t>(seed));
    ASSERT_EQ(level.spawns.size(), 4u);
    EXPECT_EQ(level.layout.RoomAt(Vec3(0))->kind, RoomKind::Start);
    ExpectSpawnsReachable(level);
  }
}

TEST(LevelTest, TheSeedDecidesTheLevel) {
  const Level level = Generate(7), again = Generate(7);
  EXPECT_TRUE(level.layout.sockets == again.layout.sockets);
  EXPECT_TRUE(level.scenery.props == again.scenery.props);
  EXPECT_FALSE(level.layout.sockets == Generate(8).layout.sockets);
}

TEST(LevelTest, AHandBuiltPathJoinsItsRoomsAndWallsStayOffTheFloor) {
  const HandBuiltLayout plan{.rooms = {{}, {.at = {10, 30}}}, .paths = {{.points = {{0, 0}, {10, 30}}}}};
  Random random(1);
  const Level level(plan.Build(), {.placements = {{.spawn = &marker, .offset = {14, 0, 30}}}}, FindTree, random);
  ASSERT_EQ(level.spawns.size(), 1u);
  ExpectSpawnsReachable(level);
  for (const Shape& wall : level.colliders.walls) EXPECT_GT(level.shape.Depth(OnGround(wall.center)), 0);
}

// A walker barely fits through a gap of 1.6 between solid things, and sticks where it narrows to a point; one of 2.4 is a way.
TEST(LevelTest, AGapTooNarrowToWalkIsClosedAndAWiderOneIsNot) {
  const HandBuiltLayout plan{.rooms = {{.outline = RoomOutline::Box, .size = {14, 14}}}};
  for (const float gap : {1.6f, 2.4f}) {
    SCOPED_TRACE(gap);
    // A post of 0.5 reaches 0.71 to its corners. One stands that far from the east wall, two stand that far apart.
    const float corner = 0.5f * std::sqrt(2.f), byTheWall = 7 - corner - gap, apart = corner * 2 + gap;
    Theme theme;
    for (const Vec3 at : {Vec3(byTheWall, 0, 0), Vec3(-3, 0, -3), Vec3(-3 + apart, 0, -3)})
      theme.placements.push_back({.offset = at, .solid = 0.5f});
    Random random(1);
    const Level level(plan.Build(), theme, FindTree, random);
    const NavMesh mesh = Bake(level);
    NavQuery query(mesh);
    for (const Vec3 middle : {Vec3(byTheWall + corner + gap / 2, 0, 0), Vec3(-3 + apart / 2, 0, -3)})
      EXPECT_EQ(query.Nearest(middle, 0.1f, kAllAreas).has_value(), gap > 2) << middle.x << ", " << middle.z;
  }
}

// A crystal two units tall that stands a unit wide at its foot keeps that foot behind the rim, however deep into the floor its
// layer reaches; a tuft, below a walker's waist, still stands on the floor.
TEST(LevelTest, WhatRisesAboveAWalkersWaistStandsBehindTheRim) {
  static const auto made = [](float width, float height) {
    Mesh mesh;
    for (const Vec3 corner : {Vec3(-width, 0, 0), Vec3(width, 0, 0), Vec3(0, 0, -width), Vec3(0, 0, width), Vec3(0, height, 0)})
      mesh.vertices.push_back({corner});
    mesh.RecalculateBounds();
    return mesh;
  };
  static const Mesh crystal = made(1, 2), tuft = made(0.4f, 0.6f);
  const auto find = [](const std::string& name) { return name == "Crystal" ? &crystal : &tuft; };
  const Theme theme{.dressing = {{.models = {"Crystal", "Tuft"}, .depth = {-3, 3}, .spacing = 1, .scale = {1, 1}}}};
  Random random(1);
  const Level level(HandBuiltLayout{.rooms = {{.outline = RoomOutline::Box, .size = {14, 14}}}}.Build(), theme, find, random);
  int crystals = 0, tuftsOnTheFloor = 0;
  for (const Prop& prop : level.scenery.props) {
    const float depth = level.shape.Depth(OnGround(prop.position));
    if (prop.mesh == &crystal) {
      crystals++;
      EXPECT_GE(depth, 1) << prop.position.x << ", " << prop.position.z;
    } else {
      tuftsOnTheFloor += depth < 0;
    }
  }
  EXPECT_GT(crystals, 10);
  EXPECT_GT(tuftsOnTheFloor, 10);
}

}  // namespace
}  // namespace engine
