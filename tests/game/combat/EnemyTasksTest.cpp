/*
 * Puts fighters with small behaviour trees into the arena, lets simulated time run, and checks
 * where they stand, which way they face and which actions they started. Hunter builds each fighter
 * and sets it on the shared prey at (-8, 0, 0), so the starting points below are chosen relative
 * to that spot. A tree that ends begins again, which one test relies on and others hold off with a
 * long Wait.
 */
#include "game/combat/actions/GameActorAction.h"
#include "game/combat/ai/CharacterTask.h"
#include "game/data/tables/AttackData.h"
#include "support/ArenaFixture.h"

namespace grimvale {
namespace {

/// Takes half a second, whatever becomes of its tree.
struct SlowAction : GameActorAction {
  // The start is counted at once and RunCachedAction follows half a second later, so a test can
  // step in while the action is under way.
  void DoAction() override {
    starts++;
    CallLater(0.5f, [this] { RunCachedAction(); });
  }

  int starts = 0;
};
REGISTER_CLASS(SlowAction);

struct EnemyTasksTest : ArenaFixture {
  /// A fighter whose tree is after `prey`.
  CharacterActor& Hunter(Vec3 at, const std::string& tree, const std::string& members = "") {
    // The tree text goes in unquoted, so it must be valid JSON by itself and a bare task name
    // brings its own quotes. The comma is added only when there are members to follow it.
    CharacterActor& hunter = Fighter(at, R"("BehaviorTree": {"tree": )" + tree + "}" + (members.empty() ? "" : ", " + members));
    hunter.GetComponent<BehaviorTree>()->SetVariable<SharedCharacterActor>(CharacterActor::KEY_SHAREDCHARACTERKEY, &hunter);
    hunter.SetTarget(&prey);
    return hunter;
  }
  // Once the task succeeds, the Wait outlasts the test, so the task is not begun again. A task
  // that fails ends the sequence before the Wait, so a caller expecting failure wraps it in a
  // Selector.
  static std::string Once(const std::string& task) { return R"({"Sequence": [)" + task + R"(, {"Wait": 100}]})"; }
  float Gap(const CharacterActor& hunter) const { return Distance(hunter.Position(), prey.Position()); }

  CharacterActor& prey = Fighter({-8, 0, 0});
};

TEST_F(EnemyTasksTest, WandersUntilAlertedThenChasesRoundTheWallTurnsAndActs) {
  const Vec3 home{13, 0, -10};
  // Until the alert, the first branch fails at its first task and Wander runs. LowerPriority lets
  // that branch take over from a Wander in progress. The module "." is the hunter's own object,
  // which carries the SlowAction.
  CharacterActor& hunter = Hunter(home, R"({"Selector": [
    {"abort": "LowerPriority", "Sequence": ["Character_IsAlert", "ChaseTarget", {"Wait": 0.5},
      {"RotateTowardsTarget": {"angle": 5}}, {"PlayActionEventSequence": {"actionModules": ["."]}}, {"Wait": 100}]},
    {"Wander": {"minRange": 2, "maxRange": 4}}]})",
                                  R"("SlowAction": {})");
  float walked = 0;
  for (int i = 0; i < 600; i++) {
    const Vec3 before = hunter.Position();
    Frames(1);
    walked += Distance(before, hunter.Position());
    ASSERT_LT(Distance(hunter.Position(), home), 4.3f);
  }
  // Inside a circle of radius 4.3 a straight leg is at most 8.6 long, so more than 20 takes at
  // least three legs.
  EXPECT_GT(walked, 20);

  hunter.SetToAlert(true);
  ASSERT_TRUE(RunUntil([&] { return hunter.Position().x < 5; }));
  // The straight line to the prey would cross x = 5 at about z = -6, so a z above 4 shows a detour
  // round the wall.
  EXPECT_GT(hunter.Position().z, 4);
  ASSERT_TRUE(RunUntil([&] { return Gap(hunter) < 2; }));
  // Moved after the hunter has come near, the prey lies in a new direction, which gives the turn
  // before the action something to do.
  prey.WarpTo({-6, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return hunter.GetComponent<SlowAction>()->starts == 1; }));
  EXPECT_LT(Angle(hunter.Object().Forward(), prey.Position() - hunter.Position()), 5);
  EXPECT_EQ(hunter.animator->GetFloat("y"), 0);
}

TEST_F(EnemyTasksTest, ATelegraphedBlowMissesATargetThatStepsAside) {
  tables.AddRows<AttackData>(R"([{"ID": 990001, "Key": "Swing", "MinDamage": 10, "MaxDamage": 10}])");
  CharacterActor& hunter =
      Hunter({-8, 0, -6}, R"({"Sequence": ["ChaseTarget", {"PlayActionEventSequence": {"actionModules": ["Swing"]}},
                                                                {"Wait": 0.5}]})",
             R"("children": {"Swing": {"extends": "MeleeSwingBase", "Attack": {"sourceKey": "Swing"}}})");
  hunter.SetCampID(1);
  // The telegraph may not exist yet or may be switched off, and both count as no warning.
  const auto isWarned = [&] {
    const GameObject* telegraph = scene.FindObject("AttackIndicator_Sphere(Clone)");
    return telegraph && telegraph->IsActive();
  };
  // The miss has to come first, because each round expects full health when the warning appears.
  // The second round comes from the tree starting over after its Wait.
  for (const bool stepsAside : {true, false}) {
    ASSERT_TRUE(RunUntil(isWarned));
    EXPECT_EQ(prey.GetHealthRemainRatio(), 1);
    if (stepsAside) prey.WarpTo({-8, 0, 5});
    ASSERT_TRUE(RunUntil(std::not_fn(isWarned)));
    EXPECT_EQ(prey.GetHealthRemainRatio() == 1, stepsAside);
  }
}

TEST_F(EnemyTasksTest, AChaseWaitsOutOtherAnimationsAndThenGivesUp) {
  // The chase starts 18 units away. When it fails, the Selector moves on to the Wait, so a new
  // chase cannot hide that it gave up.
  CharacterActor& hunter = Hunter({-8, 0, 18}, R"({"Selector": [{"ChaseTarget": {"giveUpTime": 0.5}}, {"Wait": 100}]})");
  RunFor(0.25f);
  hunter.animator->Play("Channeling");
  // A full second is twice the give-up time, so the chase would be over by now if it counted time
  // spent in another animation.
  RunFor(1);
  EXPECT_GT(Gap(hunter), 16.5f);
  EXPECT_EQ(hunter.animator->GetFloat("y"), 1) << "it has not given up";
  hunter.animator->Play("Default");
  RunFor(1);
  EXPECT_GT(Gap(hunter), 16.5f);
  EXPECT_EQ(hunter.animator->GetFloat("y"), 0);
}

TEST_F(EnemyTasksTest, AnEndedSequenceStartsNoFurtherAction) {
  const std::function<void(CharacterActor&)> endings[] = {
      [](CharacterActor&) {}, [](CharacterActor& hunter) { hunter.GetComponent<BehaviorTree>()->SetEnabled(false); },
      [](CharacterActor& hunter) { hunter.animator->Play("TakeDamage"); }};
  // Taken by reference, since the check below recognises the first ending by its address. Only
  // that one, which does nothing, lets B start.
  for (const auto& end : endings) {
    CharacterActor& hunter =
        Hunter(Vec3(0), Once(R"({"Selector": [{"PlayActionEventSequence": {"actionModules": ["A", "B"]}}, {"Wait": 100}]})"),
               R"("children": {"A": {"SlowAction": {}}, "B": {"SlowAction": {}}})");
    // At 0.2 seconds A is still inside its half second, so the ending falls before B's turn.
    RunFor(0.2f);
    end(hunter);
    RunFor(2);
    EXPECT_EQ(hunter.Object().FindChild("B")->GetComponent<SlowAction>()->starts, &end == endings ? 1 : 0);
  }
}

TEST_F(EnemyTasksTest, CircumventEndsBesideTheTarget) {
  CharacterActor& hunter = Hunter({-8, 0, -6}, Once(R"("Circumvent")"));
  RunFor(3);
  EXPECT_THAT(hunter.Position(), IsNear(Vec3(-10, 0, 0), 0.5f));
}

TEST_F(EnemyTasksTest, TheArcKeepsItsDistanceAndFacesTheTarget) {
  CharacterActor& hunter = Hunter({-8, 0, -5}, Once(R"({"Circumvent_Special": {"radius": 5}})"));
  for (int i = 0; i < 120; i++) {
    Frames(1);
    ASSERT_NEAR(Gap(hunter), 5, 0.3f);
  }
  // The arc starts with no sideways offset. More than 4 on a radius of 5 means at least 53 degrees
  // travelled.
  EXPECT_GT(std::abs(hunter.Position().x + 8), 4);
  EXPECT_LT(Angle(hunter.Object().Forward(), prey.Position() - hunter.Position()), 15);
  // Either sign will do, as the arc may run in either direction.
  EXPECT_NEAR(std::abs(hunter.animator->GetFloat("x")), 1, 0.01f);
}

TEST_F(EnemyTasksTest, FleesOnlyFromATargetThatIsNearAndAhead) {
  const std::string tree = R"({"Sequence": [{"TargetWithinDistance": {"distance": 3}}, {"TargetIsWithinAngle": {"maxAngle": 45}},
                                            {"Flee": {"giveUpTime": 1}}]})";
  // Both stand 2 units from the prey, within the distance of 3, so only the angle tells them
  // apart. After fleeing to 6 units the first fighter fails the distance check, and the restarted
  // tree leaves him there.
  CharacterActor &facing = Hunter({-8, 0, -2}, tree), &turnedAway = Hunter({-8, 0, 2}, tree);
  RunFor(2);
  EXPECT_THAT(facing.Position(), IsNear(Vec3(-8, 0, -6), 0.1f));
  EXPECT_THAT(turnedAway.Position(), IsNear(Vec3(-8, 0, 2), 0.01f));
}

TEST_F(EnemyTasksTest, RootMotionTurnsTheAgentWithoutWalkingIt) {
  // The clips turn but do not travel, and Still at x = 0 does neither, so a change of position
  // could not come from the animation.
  assets.files.AddFile("animations/Pivot.json", R"({
    "parameters": {"x": 0, "y": 0},
    "states": {"Default": {"blend": ["x"], "clips": {"Left": [-30], "Still": [0], "Right": [30]}}},
    "clips": {"Left": {"loop": true, "turn": -120}, "Still": {"loop": true}, "Right": {"loop": true, "turn": 120}}})");
  CharacterActor& hunter = Hunter(Vec3(0), R"("RootMotionRotateTowards")", R"("children": {"Model": {
    "Animator": {"controller": "Pivot"}, "RootMotionNavAgent": {"agent": "^", "animator": "."}}})");
  RunFor(2);
  EXPECT_THAT(hunter.Object().Forward(), IsNear(-kRight, 0.02f));
  EXPECT_THAT(hunter.Position(), IsNear(Vec3(0), 0.01f));
}

}  // namespace
}  // namespace grimvale
