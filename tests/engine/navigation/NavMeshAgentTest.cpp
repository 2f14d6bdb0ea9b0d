/*
 * Drives one agent through a live scene and checks how it joins a navigation mesh, follows a path
 * and answers to moves made from outside. The fixture spawns the agent before there is any mesh,
 * and each test then brings the ground by spawning kYard. The shared goal, behindWall, has a wall
 * between it and the agent's start, so reaching it takes a detour or an open way.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "support/SceneFixture.h"
#include "support/Yard.h"

namespace engine {
namespace {

struct NavMeshAgentTest : SceneFixture {
  bool Reaches(Vec3 goal) {
    return RunUntil([&] { return Distance(agent.Position(), goal) < 0.1f; });
  }

  const Vec3 behindWall{10, 0, 0};
  NavMeshAgent& agent = *Spawn(R"({"NavMeshAgent": {"speed": 6}, "CapsuleCollider": {}})").GetComponent<NavMeshAgent>();
};

TEST_F(NavMeshAgentTest, AttachesWhenAMeshAppearsAndOutlivesIt) {
  // With no mesh in the scene both calls must report failure and leave the agent at the origin.
  EXPECT_FALSE(agent.Warp({1, 0.5f, 0}));
  EXPECT_FALSE(agent.SetDestination(behindWall));
  Frames(1);

  NavMeshSurface& surface = *Spawn(kYard).GetComponent<NavMeshSurface>();
  // No frame runs between the spawn and this call, so the agent has to find the new mesh on
  // demand.
  ASSERT_TRUE(agent.SetDestination(behindWall));
  EXPECT_NEAR(agent.Position().y, 0, 0.01f);
  // The straight line is 10 long, so more than 12 shows that the route bends round the wall.
  EXPECT_GT(agent.RemainingDistance(), 12);
  NavMeshPath walked, asked;
  ASSERT_TRUE(agent.CurrentPath(walked));
  ASSERT_TRUE(agent.CalculatePath(behindWall, asked));
  EXPECT_EQ(walked.corners, asked.corners);
  Frames(20);
  EXPECT_GT(agent.Object().Forward().x, 0.3f) << "faces the wall's end";

  surface.Bake();
  ASSERT_TRUE(agent.SetDestination(behindWall));
  EXPECT_TRUE(Reaches(behindWall));

  agent.SetDestination(Vec3(0));
  surface.Object().Destroy();
  Frames(2);
  EXPECT_FALSE(agent.IsOnNavMesh());
  // walked still holds the corners from before, so a failing call has to clear them.
  EXPECT_FALSE(agent.CurrentPath(walked));
  EXPECT_TRUE(walked.corners.empty());
  EXPECT_FALSE(scene.Get<Navigation>().SamplePosition(Vec3(0), 10));
}

TEST_F(NavMeshAgentTest, AnObstacleClosesTheWayWhileItIsActive) {
  GameObject& gate = *Spawn(kYard).FindChild("Gate");
  gate.SetActive(true);
  NavMeshPath path;
  // A partial path still counts as found; the status tells it from a complete one.
  EXPECT_TRUE(scene.Get<Navigation>().CalculatePath(Vec3(0), behindWall, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  agent.SetDestination(behindWall);
  EXPECT_FALSE(Reaches(behindWall));
  gate.SetActive(false);
  // The destination is not set again: the agent must go on by itself once the gate is off.
  EXPECT_TRUE(Reaches(behindWall));
}

TEST_F(NavMeshAgentTest, MovesAreLaidFlatAndHeldToTheMesh) {
  Spawn(kYard);
  // The push is 0.5 long. Laid flat it keeps that length, so z becomes 0.5 and not the 0.4 that
  // dropping y would give.
  agent.Move({0, 0.3f, 0.4f});
  EXPECT_NEAR(agent.Position().z, 0.5f, 1e-4f);
  for (int i = 0; i < 20; i++) agent.Move(kRight * 0.5f);
  EXPECT_NEAR(agent.Position().x, 4, 0.3f);

  for (int i = 0; i < 20; i++) {
    agent.Object().SetPosition(agent.Position() + kRight * 0.5f);
    Frames(1);
  }
  EXPECT_NEAR(agent.Position().x, 4, 0.3f) << "short steps written to the transform stop at the wall too";
  agent.Object().SetPosition(behindWall);
  Frames(1);
  EXPECT_LT(Distance(agent.Position(), behindWall), 0.01f) << "a jump is followed";
}

TEST_F(NavMeshAgentTest, StoppingKeepsThePathAndDisablingDropsBoth) {
  Spawn(kYard);
  agent.SetDestination(behindWall);
  agent.SetStopped(true);
  Frames(10);
  EXPECT_LT(Length(agent.Position()), 0.01f);
  EXPECT_TRUE(agent.HasPath());
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.HasPath() || agent.IsStopped());
}

}  // namespace
}  // namespace engine
