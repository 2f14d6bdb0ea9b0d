/*
 * Drives animation controllers and tweens on objects spawned from JSON into a test scene, and
 * checks the transforms they leave. A test starts a state or a tween, then lets the scene run with
 * Frames, RunFor or RunUntil, and reads the object back. The two suites are aliases of one fixture
 * and differ in name only.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/tween/LoopingTween.h"
#include "engine/animation/tween/Tweens.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using AnimatorTest = SceneFixture;
using ObjectTweenTest = SceneFixture;

TEST_F(AnimatorTest, EveryBodyPlanComesBackFromEveryAction) {
  for (const std::string plan : {"Biped", "Hero", "Boss", "Hopper", "Flyer", "Quadruped", "Spider", "Floater"}) {
    Animator& animator = *Spawn(R"({"Animator": {"controller": ")" + plan + "\"}}").GetComponent<Animator>();
    // Play must take effect at once, before a frame has run; then each state has 10.1 seconds to
    // find its own way back to Default.
    for (const char* state : {"Attack", "Attack2", "Slam", "Cast", "Shoot", "Dash", "TakeDamage", "StunStart"}) {
      animator.Play(state);
      EXPECT_TRUE(animator.IsInState(state)) << plan << " " << state;
      EXPECT_TRUE(RunUntil([&] { return animator.IsInState("Default"); }, 10.1f)) << plan << " " << state;
    }
    animator.Object().Destroy();
  }
}

TEST_F(AnimatorTest, PosesBonesFromTheirRestAndStartsOverWhenPooled) {
  GameObject& figure = Spawn(R"({"Animator": {"controller": "Biped"}, "children": {"Root": {"scale": 2}}})");
  Animator& animator = *figure.GetComponent<Animator>();
  animator.SetFloat("y", 1);
  animator.Play("Death");
  Frames(5);
  // The root rests at scale 2, so 2.6 is 1.3 times its rest: the pose builds on the rest scale and
  // does not replace it.
  EXPECT_NEAR(figure.Child(0).LocalScale().y, 2.6f, 0.01f);
  // Switching the figure off and on, as a pool does, must bring back the rest scale, the first
  // state and the default parameters together.
  figure.SetActive(false);
  figure.SetActive(true);
  EXPECT_EQ(figure.Child(0).LocalScale(), Vec3(2));
  EXPECT_TRUE(animator.IsInState("Default"));
  EXPECT_EQ(animator.GetFloat("y"), 0);
}

// Bones that nobody reads are written only when read; a figure looked at every frame must stand exactly like one looked at once.
TEST_F(AnimatorTest, AFigureReadOnlyAtTheEndStandsLikeOneReadEveryFrame) {
  // The tip hangs one unit below the hand, so its position shows the rotation of the bones above
  // it.
  const std::string figure = R"({"Animator": {"controller": "Biped"}, "children": {"Root": {"children": {"Body": {"children": {
    "ArmR": {"children": {"HandR": {"children": {"Tip": {"at": [0, -1, 0]}}}}}}}}}}})";
  GameObject &watched = Spawn(figure), &unwatched = Spawn(figure);
  GameObject& watchedTip = *watched.FindDescendant("Tip");
  for (GameObject* each : {&watched, &unwatched}) {
    each->GetComponent<Animator>()->SetFloat("y", 1);
    each->GetComponent<Animator>()->Play("Attack");
  }
  std::vector<Vec3> path;
  for (int frame = 0; frame < 20; frame++) {
    Frames(1);
    // Reading the tip makes the watched figure write its bones in this frame; the other figure is
    // left unread until the loop is over.
    path.push_back(watchedTip.Position());
  }
  // Two figures that never moved would also agree, so the tip must have travelled first.
  EXPECT_NE(path.front(), path.back());
  EXPECT_EQ(unwatched.FindDescendant("Tip")->Position(), watchedTip.Position());
  EXPECT_EQ(unwatched.FindDescendant("ArmR")->LocalRotation(), watched.FindDescendant("ArmR")->LocalRotation());
  // Once read, the next pose reaches what hangs below the bones at once.
  Frames(1);
  EXPECT_NE(unwatched.FindDescendant("Tip")->Position(), path.back());
  EXPECT_EQ(unwatched.FindDescendant("Tip")->Position(), watchedTip.Position());
}

TEST_F(AnimatorTest, CodeThatDrivesABoneAfterAPoseHasTheLastWord) {
  GameObject& figure = Spawn(R"({"Animator": {"controller": "Biped"}, "children": {"Root": {"children": {"Body": {}}}}})");
  GameObject& body = *figure.FindDescendant("Body");
  figure.GetComponent<Animator>()->SetFloat("y", 1);
  Frames(3);
  const Quat driven = Yaw(90);
  body.SetLocalRotation(driven);
  // The pose of the last frame may still be waiting to be written, and this read must not let it
  // overwrite the driven rotation.
  EXPECT_EQ(body.LocalRotation(), driven);
  Frames(1);
  // The running clip turns the body every frame, so the next pose takes it back.
  EXPECT_NE(body.LocalRotation(), driven);
}

TEST_F(AnimatorTest, UnscaledClipsMoveTheRootAndCallOperationsInAPause) {
  assets.files.AddFile("animations/Leave.json", R"({"states": {"Go": {"clip": "Go"}},
    "clips": {"Go": {"move": [0, 0, 2], "events": "10:Absent.Play 20:Misspelt 100:Destroy"}}})");
  // The reference turns false once the object is destroyed, which a plain pointer could not show.
  const Ref<GameObject> figure =
      &Spawn(R"({"turn": 90, "Animator": {"controller": "Leave", "unscaled": true, "applyRootMotion": true}})");
  scene.time.scale = 0;
  RunFor(0.5f);
  // The quarter turn points the clip's z along the world's x, and half of the move of 2 is 1.
  EXPECT_NEAR(figure->Position().x, 1, 0.001f);
  RunFor(0.6f);
  EXPECT_FALSE(figure);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Leave.json:2")));
}

TEST_F(ObjectTweenTest, AxesCombineOnAnInactiveObjectAndEndWithIt) {
  GameObject& object = Spawn(R"({"active": false})");
  TweenPosition(object, Axis::X, 4, 1).Play();
  TweenLocalPosition(object, Axis::Y, 2, 0.5f).Play();
  TweenScale(object, 3, 1).OnComplete([] { FAIL(); }).Play();
  RunFor(0.5f);
  // At half time x is at 3, not 2, because the default easing has already covered three quarters
  // of the way; y has finished its half second.
  EXPECT_LT(Distance(object.Position(), {3, 2, 0}), 0.001f);
  object.Destroy();
  // This runs past the end of the scale tween, whose completion would fail the test if it outlived
  // its object.
  RunFor(1);
}

TEST_F(ObjectTweenTest, JumpsLandAndPunchesSettle) {
  GameObject& object = Spawn("{}");
  // The jump and the punch run side by side for one second, so halfway both are at their peak:
  // height 5, and scale 1 + 0.5 = 1.5.
  TweenJump(object, {2, 0, 0}, 5, 1, 1).WithEase(Ease::Linear).With(TweenPunchScale(object, Vec3(0.5f), 1, 1)).Play();
  RunFor(0.5f);
  EXPECT_NEAR(object.Position().y, 5, 0.001f);
  EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.001f);
  RunFor(0.5f);
  EXPECT_EQ(object.Position(), Vec3(2, 0, 0));
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(ObjectTweenTest, ALoopingTweenPausesRestartsAndLeavesNoDrift) {
  GameObject& object = Spawn(R"({"scale": 2, "LoopingTween": {"scale": 1.5, "seconds": 0.5}})");
  LoopingTween& pulse = *object.GetComponent<LoopingTween>();
  // Three runs of half a second end at the far scale, 2 × 1.5 = 3, and the pause must hold it
  // there.
  RunFor(1.5f);
  pulse.Pause();
  RunFor(0.3f);
  EXPECT_NEAR(object.LocalScale().x, 3, 0.001f);
  pulse.Restart();
  // Half a run from the rest scale gives 2.5, so Restart both ends the pause and begins again from
  // 2, not from the 3 where it stood.
  RunFor(0.25f);
  EXPECT_NEAR(object.LocalScale().x, 2.5f, 0.001f);
  object.SetActive(false);
  EXPECT_EQ(object.LocalScale().x, 2);
}

}  // namespace
}  // namespace engine
