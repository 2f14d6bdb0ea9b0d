/*
 * Checks the navigation helpers against the known ground, walls and edges of the arena, with an
 * agent at the origin facing along x. Most cases come in pairs, a point the helper can serve and
 * one such as faraway, where it has to fall back, often with a warning that is counted.
 */
#include "game/combat/navigation/NavmeshUltility.h"

#include "support/ArenaFixture.h"

namespace grimvale {
namespace {

using Util = NavmeshUltility;

struct NavmeshUltilityTest : ArenaFixture {
  // The agent below is spawned before this body runs, so warnings from the arena's setup and from
  // the spawn are both gone when a test starts counting.
  NavmeshUltilityTest() { log.warnings.clear(); }

  NavMeshAgent& agent = *Spawn(R"({"turn": 90, "NavMeshAgent": {}})").GetComponent<NavMeshAgent>();
  const Vec3 faraway{100, 0, 0};
};

TEST_F(NavmeshUltilityTest, FindsGroundOrFallsBack) {
  EXPECT_THAT(Util::TopRayCastPoint({5, 7, 0}), IsNear(Vec3(5, 0, 0), 1e-3f)) << "through the wall";
  EXPECT_THAT(Util::TopRayCastPoint({25, 7, 0}), IsNear(Vec3(25, -1, 0), 1e-3f));
  EXPECT_EQ(Util::TopRayCastPoint(faraway), faraway);
  EXPECT_TRUE(Util::IsValidNavmeshPoint({25, 1, 0}, agent));
  EXPECT_FALSE(Util::IsValidNavmeshPoint({-21, 1, 0}, agent));
  // The wall's face is at x = 4.5, so a push of 4.7 ends about half a unit short of it.
  EXPECT_THAT(Util::KnockBack(kRight * 9.f, 4.7f, agent), IsNear(Vec3(4, 0, 0), 0.3f));
  EXPECT_THAT(Util::GetAgentQueryPoint({-25, 0, 0}, agent), IsNear(Vec3(-19.5f, 0, 0), 0.3f));
  // With no mesh near the point, the answer is the agent's own position.
  EXPECT_THAT(Util::GetAgentQueryPoint(faraway, agent), IsNear(Vec3(0), 1e-3f));

  EXPECT_EQ(Util::GetClosestNavMeshPoint(faraway, &agent), faraway);
  EXPECT_EQ(log.warnings.size(), 1u);
  // A missing agent is reported as an error, not a warning, and the point comes back unchanged.
  EXPECT_EQ(Util::GetClosestNavMeshPoint(kUp, nullptr), kUp);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(NavmeshUltilityTest, RingPointsStandOnTheMesh) {
  // The corner lies 2 units from two edges, so much of a ring from 3 to 6 is off the mesh. The
  // points are random, hence the twenty rounds.
  const Vec3 corner{-18, 0, 18};
  for (int i = 0; i < 20; i++) {
    const Vec3 point = Util::GenerateRandomPointAroundDonut(corner, 3, 6, &agent);
    EXPECT_THAT(Distance(point, corner), testing::AllOf(testing::Ge(3), testing::Le(6.01f)));
    EXPECT_TRUE(point.x > -20 && point.z < 20);
    EXPECT_THAT(Util::GetValidNavmeshPointAroundDonut(corner, 6, nullptr), IsNear(Vec3(-14, 0, 14), 4.5f));
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(Util::GetValidNavmeshPointAroundDonut(faraway, 6, nullptr), faraway);
  // The fallback still keeps the inner radius of 3 from the centre.
  EXPECT_NEAR(Distance(Util::GenerateRandomPointAroundDonut(faraway, 3, 6, &agent), faraway), 3, 1e-3f);
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(NavmeshUltilityTest, OnlyACompletePathHasALength) {
  // The target is 10 away in a straight line, and the way round the wall makes it about 14.
  EXPECT_NEAR(Util::GetNavmeshPathLength(agent, {10, 0, 0}), 14, 0.6f);
  yard.FindChild("Gate")->SetActive(true);
  EXPECT_EQ(Util::GetNavmeshPathLength(agent, {10, 0, 0}), kInfinity);
  agent.Warp(faraway);
  EXPECT_EQ(Util::GetNavmeshPathLength(agent, Vec3(0)), kInfinity);
}

TEST_F(NavmeshUltilityTest, SweepsStopAtWalls) {
  // The face is 4.5 away, yet 4.7 misses and 4.9 hits, so the distance passed in is not the plain
  // reach from the agent's position.
  EXPECT_FALSE(Util::IsBlockedByWall(agent.Object(), kRight, 4.7f).hit);
  EXPECT_THAT(Util::IsBlockedByWall(agent.Object(), kRight, 4.9f).point, IsNear(Vec3(4.5f, 1.5f, 0), 0.01f));
  EXPECT_THAT(Util::IsWallHit(10, agent).point, IsNear(Vec3(4.35f, 0, 0), 0.01f));
  EXPECT_THAT(Util::FindCliffEdge({10, 4, 0}, Vec3(0)).point, IsNear(Vec3(6, 0, 0), 0.01f));
}

}  // namespace
}  // namespace grimvale
