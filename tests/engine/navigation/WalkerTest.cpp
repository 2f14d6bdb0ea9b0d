#include "engine/navigation/Walker.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Random.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

BakeSource Ground(Vec3 center, Vec2 size, int area = 0) { return {Shape::Box(center - kUp, {size.x / 2, 1, size.y / 2}), area}; }
BakeSource Block(Vec3 center, Vec2 size, float yaw = 0) {
  return {Shape::Box(center + kUp, {size.x / 2, 1, size.y / 2}, Yaw(yaw))};
}

class WalkerTest : public testing::Test {
 protected:
  void Bake(const std::vector<BakeSource>& sources) {
    mesh.emplace(BakeSettings{}, sources, std::span<const Shape>());
    query.emplace(*mesh);
  }
  Walker& Add(Vec3 position, AgentSettings chosen = {}) {
    Walker& walker = walkers.emplace_back(settings.emplace_back(chosen));
    EXPECT_TRUE(walker.Place(&*query, position));
    members.push_back(&walker);
    return walker;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; i++) crowd.Step(members, 1.f / 60.f);
  }

  std::optional<NavMesh> mesh;
  std::optional<NavQuery> query;
  std::deque<AgentSettings> settings;
  std::deque<Walker> walkers;
  std::vector<Walker*> members;
  Crowd crowd;
  NavMeshPath path;
};

TEST_F(WalkerTest, NoGroundIsLeftInsideOrOnTopOfWalls) {
  Bake({Ground({}, {40, 40}), {Shape::Box({0, 2, 0}, {4, 3, 4})}});
  EXPECT_FALSE(query->Nearest({0, 0, 0}, 4, kAllAreas));
  const auto nearest = query->Nearest({1, 5, 0}, 10, kAllAreas);
  ASSERT_TRUE(nearest);
  EXPECT_LT(Distance(nearest->position, {4.5f, 0, 0}), TileBaker::kCellSize);
  EXPECT_EQ(query->Nearest({9, 3, 9}, 10, kAllAreas)->position, Vec3(9, 0, 9));
  EXPECT_FALSE(query->Nearest({NAN, 0, 0}, kInfinity, kAllAreas));
}

TEST_F(WalkerTest, PathsAreCompletePartialOrInvalid) {
  Bake({Ground({}, {40, 40}), Block({}, {1, 10}), Block({12, 0, 0}, {0.02f, 60}, 10)});
  Walker& walker = Add({-5, 0, 0});
  ASSERT_TRUE(walker.CalculatePath({-17, 0, 17}, path));
  EXPECT_EQ(path.corners, (std::vector<Vec3>{{-5, 0, 0}, {-17, 0, 17}})) << "in sight, across tiles";
  walker.CalculatePath({5, 0, 0}, path);
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_NEAR(path.Length(), 15.4f, 0.5f);
  walker.CalculatePath({17, 0, 0}, path);
  EXPECT_EQ(path.status, NavPathStatus::Partial) << "behind a paper-thin wall";
  EXPECT_LT(Distance(path.corners.back(), {11.4f, 0, 1}), 1.5f);
  EXPECT_FALSE(walker.CalculatePath({50, 0, 0}, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(WalkerTest, ItsOwnRouteIsThePathToItsDestination) {
  Bake({Ground({}, {40, 40}), Block({}, {1, 10}), Block({12, 0, 0}, {0.02f, 60}, 10)});
  Walker& walker = Add({-5, 0, 0});
  NavMeshPath own;
  walker.TracePath(own);
  EXPECT_EQ(own.status, NavPathStatus::Invalid);
  // In sight, round the block, out of reach behind the paper-thin wall, and off the mesh; each goal drifts while it walks.
  for (const Vec3 start : {Vec3(-17, 0, 17), Vec3(5, 0, 0), Vec3(17, 0, 0), Vec3(50, 0, 0)}) {
    for (int frame = 0; frame < 40; frame++) {
      const Vec3 target = start + Vec3(0, 0, 0.05f * static_cast<float>(frame));
      const bool aimed = walker.SetDestination(target);
      walker.TracePath(own);
      ASSERT_EQ(walker.CalculatePath(target, path), aimed);
      ASSERT_EQ(own.corners, path.corners) << "to " << target.x << " " << target.z;
      ASSERT_EQ(own.status, path.status) << "to " << target.x << " " << target.z;
      Run(1);
    }
  }
}

TEST_F(WalkerTest, PathsOverOpenGroundAreNearlyTheShortest) {
  Bake({Ground({}, {100, 100}), Block({7, 0, 7}, {1, 12})});
  for (float z = -30; z < 45; z += 3.1f) {
    Add({-40, 0, z}).CalculatePath({9, 0, 7}, path);
    const Vec3 wallEnd(7.5f, 0, path.corners.end()[-2].z > 7 ? 13.5f : 0.5f);
    EXPECT_NEAR(path.Length(), Distance(path.corners[0], wallEnd) + Distance(wallEnd, {9, 0, 7}), 0.6f) << "from z " << z;
  }
}

TEST_F(WalkerTest, WaitsAtAnObstacleAndGoesOnOnceItIsGone) {
  Bake({Ground({}, {40, 6})});
  mesh->SetObstacles(std::array{Block({}, {1, 6}).shape});
  Walker& walker = Add({-5, 0, 0});
  walker.SetDestination({5, 0, 0});
  Run(200);
  EXPECT_NEAR(walker.Position().x, -1, 0.1f);
  mesh->SetObstacles({});
  EXPECT_FALSE(walker.IsOn(&*query));
  walker.Place(&*query, walker.Position());
  Run(200);
  EXPECT_NEAR(walker.Position().x, 5, 0.1f);
}

TEST_F(WalkerTest, AreaMaskKeepsAWalkerOut) {
  Bake({Ground({}, {30, 30}), Ground({}, {4, 20}, 3)});
  EXPECT_EQ(query->Nearest({}, 1, kAllAreas)->areaMask, 1 << 3);
  Add({-5, 0, 0}).CalculatePath({5, 0, 0}, path);
  EXPECT_FLOAT_EQ(path.Length(), 10);
  Walker& dry = Add({-5, 0, 0}, {.areaMask = 1});
  dry.CalculatePath({5, 0, 0}, path);
  EXPECT_GT(path.Length(), 20);
  dry.Slide({5, 0, 0});
  EXPECT_NEAR(dry.Position().x, -2, 0.01f);
}

TEST_F(WalkerTest, EveryChaserCatchesAMovingGoalAmongPillars) {
  Random random(7);
  std::vector<BakeSource> sources{Ground({}, {60, 60})};
  for (float x = -24; x <= 24; x += 8) {
    for (float z = -20; z <= 20; z += 8)
      sources.push_back(Block({x, 0, z}, {random.Range(1.f, 5.f), 2}, random.Range(0.f, 180.f)));
  }
  Bake(sources);
  for (int i = 0; i < 40; i++) {
    Add({random.Range(-28.f, 28.f), 0, random.Range(-28.f, 28.f)}, {.speed = 6, .obstacleAvoidance = ObstacleAvoidance::None});
  }
  Vec3 goal(-28, 0, 0);
  for (int frame = 0; frame < 1300; frame++) {
    goal = MoveTowards(goal, {28, 0, 0}, 0.1f);
    for (Walker& walker : walkers) ASSERT_TRUE(walker.SetDestination(goal));
    Run(1);
  }
  for (Walker& walker : walkers) EXPECT_LT(Distance(walker.Position(), goal), 0.05f);
}

// The mesh keeps the walker's width from a block, and so has corners where the block has; the walker is round. Pushed
// straight at a side within that width of where it turns away, he is turned round it; further in, he stays, as he does
// pushed straight into the corner of a room. Pushed at a slant, he keeps the part of his push that runs along the wall.
TEST_F(WalkerTest, AWalkerSlidesAlongWallsAndRoundCornersAsARoundBodyWould) {
  Bake({Ground({}, {20, 20}), Block({}, {4, 4})});
  Walker& walker = Add({0, 0, -5});
  struct Case {
    Vec3 from;
    float heading;
    Vec3 end;
    /// How near he must be to it; a negative number only asks for that much past the block's near side.
    float within;
  };
  // On the mesh the block's near side runs along z = -2.5, and the room has a corner at (9.5, 9.5).
  for (const Case& push : {
           Case{{2.1f, 0, -3}, 0, {}, -1.5f},                    // a little in from the corner: round it and up the side
           Case{{-2.1f, 0, -3}, 0, {}, -1.5f},                   // the same the other way
           Case{{1, 0, -3}, 0, {1, 0, -2.5f}, 0.02f},            // well in: he stays
           Case{{-1, 0, -3}, 30, {0.8f, 0, -2.5f}, 0.1f},        // at a slant: half his pace along the side
           Case{{8, 0, 8}, 45, {9.5f, 0, 9.5f}, 0.02f},          // straight into the room's corner: he stays in it
           Case{{9.5f, 0, 9.5f}, -20, {8.27f, 0, 9.5f}, 0.05f},  // out of it along the far wall, where the push leads
           Case{{9.5f, 0, 9.5f}, 110, {9.5f, 0, 8.27f}, 0.05f},  // and along the near one
       }) {
    walker.Place(&*query, push.from);
    const Vec3 step = Yaw(push.heading) * kForward * 0.06f;
    for (int frame = 0; frame < 60; frame++) walker.Slide(step);
    const Vec3 end = walker.Position();
    if (push.within < 0) {
      EXPECT_GT(end.z, -2.5f - push.within) << "from " << push.from.x << " " << push.from.z;
    } else {
      EXPECT_LT(Distance(end, push.end), push.within)
          << "from " << push.from.x << " " << push.from.z << " heading " << push.heading << ": " << end.x << " " << end.z;
    }
  }
}

TEST_F(WalkerTest, HaltsAtItsStoppingDistanceAndWhileStopped) {
  Bake({Ground({}, {40, 40})});
  Walker& walker = Add({}, {.speed = 4, .stoppingDistance = 2});
  walker.SetDestination({10, 0, 0});
  walker.stopped = true;
  Run(10);
  EXPECT_EQ(walker.RemainingDistance(), 10);
  walker.stopped = false;
  Run(60);
  EXPECT_NEAR(walker.Position().x, 4, 0.15f);
  Run(120);
  EXPECT_NEAR(walker.RemainingDistance(), 2, 0.05f);
}

TEST_F(WalkerTest, AWrittenVelocityBuildsUpAndThenDiesAway) {
  Bake({Ground({}, {40, 40})});
  Walker& walker = Add({});
  for (int frame = 0; frame < 15; frame++) {
    walker.SetVelocity(walker.Velocity() + Vec3(0.5f, 0, 0));
    Run(1);
  }
  EXPECT_EQ(walker.Velocity().x, 7.5f);
  EXPECT_NEAR(walker.Position().x, 1, 1e-3f);
  Run(30);
  EXPECT_EQ(walker.Velocity(), Vec3(0.f));
}

TEST_F(WalkerTest, AvoidanceFollowsQualityAndPriority) {
  Bake({Ground({}, {40, 40})});
  for (const ObstacleAvoidance quality : EnumValues<ObstacleAvoidance>()) {
    members.clear();
    Walker& post = Add({}, {.avoidancePriority = 0});
    Walker& walker = Add({-5, 0, 0}, {.obstacleAvoidance = quality});
    walker.SetDestination({5, 0, 0});
    float closest = kInfinity;
    for (int frame = 0; frame < 400; frame++) {
      Run(1);
      closest = std::min(closest, Length(walker.Position()));
    }
    EXPECT_EQ(closest > 0.85f, quality != ObstacleAvoidance::None) << EnumName(quality) << " " << closest;
    EXPECT_LT(Distance(walker.Position(), {5, 0, 0}), 0.1f) << EnumName(quality);
    EXPECT_EQ(post.Position(), Vec3(0.f));
  }
  Walker &a = Add({9, 0, 9}), &b = Add({9, 0, 9});
  Run(30);
  EXPECT_NEAR(Distance(a.Position(), b.Position()), 1, 0.01f);
}

}  // namespace
}  // namespace engine
