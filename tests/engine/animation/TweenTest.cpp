/*
 * Checks the ease curves, then drives tweens on one float by advancing their runner by hand, so
 * that expected values follow from linear motion. The fixture builds tweens whose callbacks read
 * and write that float; a test plays them, steps the runner and compares what was written. Tweens
 * within a test share the float and the call counter.
 */
#include "engine/animation/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/animation/tween/TweenRunner.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct TweenTest : testing::Test {
  Tween To(float to, float seconds) {
    return Tween(runner, {.target = RefBase(nullptr, &target),
                          .read = [this] { return TweenValue(value); },
                          .write = [this](const TweenStep& step, float t) { value = step.At(t).As<float>(); },
                          .to = to,
                          .duration = seconds,
                          .ease = Ease::Linear});
  }
  float After(float seconds) {
    // Scaled and unscaled time move together here; a pause is a call to Advance with zero scaled
    // time.
    runner.Advance(seconds, seconds);
    return value;
  }

  TweenRunner runner;
  Tracked target;
  float value = 0;
  int calls = 0;
  std::function<void()> count = [this] { calls++; };
};

TEST(EaseTest, FamiliesHaveTheirShapes) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Samples lie just inside the ends, so a curve that is right only at exactly 0 and 1 still
    // fails.
    EXPECT_NEAR(Eased(ease, 0.0001f), 0, 0.02f) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02f) << EnumName(ease);
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
  const TweenHandle handle = To(10, 1).Delay(1).OnComplete(count).Play();
  After(0.5f);
  value = 6;
  // The delay took 1 of the 1.5 seconds, so the tween is halfway from 6, the value found when the
  // delay ended: 6 + 4 * 0.5 = 8.
  EXPECT_EQ(After(1), 8);
  EXPECT_EQ(After(5), 10);
  After(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, NoDurationCompletesInsidePlay) {
  To(3, 0).OnComplete(count).Play();
  EXPECT_EQ(value, 3);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
  To(4, 1).Loops(2, LoopType::Yoyo).OnComplete(count).Play();
  EXPECT_EQ(After(1.25f), 3);
  EXPECT_EQ(After(9), 0);
  EXPECT_EQ(calls, 1);

  To(4, 1).ThenCall(count).Loops(Tween::kForever).Play();
  // Two finished rounds raise calls from 1 to 3; the third is a quarter of the way from 0 to 4.
  EXPECT_EQ(After(2.25f), 1);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAcrossOneLongFrame) {
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(value); };
  To(2, 1).ThenCall(note).ThenWait(1).Then(To(6, 1).OnComplete(note)).Then(To(0, 2)).Play();
  // The steps end at 1, 2 and 3 seconds, which leaves 1 of the last step's 2 seconds: halfway from
  // 6 to 0.
  EXPECT_EQ(After(4), 3);
  EXPECT_THAT(seen, testing::ElementsAre(2, 6));
}

TEST_F(TweenTest, OnlyUnscaledOnesRunInAPause) {
  To(1, 1).OnComplete(count).Play();
  To(8, 1).Unscaled().Play();
  runner.Advance(0, 2);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TheHandleRetargetsRewindsAndKills) {
  const TweenHandle handle = To(10, 1).OnComplete(count).Play();
  After(0.5f);
  handle.ChangeEndValue(1.f);
  // A new end value starts a full duration from the current value: halfway from 5 to 1 is 3.
  // Rewind then returns to that 5 and holds there until Resume.
  EXPECT_EQ(After(0.5f), 3);
  handle.Rewind();
  EXPECT_EQ(After(0.5f), 5);
  handle.Resume();
  EXPECT_EQ(After(0.25f), 4);
  handle.Kill();
  EXPECT_EQ(After(1), 4);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetEvenFromItsOwnCallback) {
  To(1, 1).ThenCall([this] { target.Expire(); }).Then(To(9, 1)).OnComplete(count).Play();
  EXPECT_EQ(After(5), 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CallbacksMayThrowOrStartOthers) {
  LogCapture log;
  To(1, 1).ThenCall([] { throw std::runtime_error("broken"); }).Loops(Tween::kForever).Play();
  To(1, 1).OnComplete([this] { To(3, 1).Play(); }).Play();
  EXPECT_EQ(After(1), 1);
  // The tween started by the callback reads 1 as its start and is halfway to 3.
  EXPECT_EQ(After(0.5f), 2);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace engine
