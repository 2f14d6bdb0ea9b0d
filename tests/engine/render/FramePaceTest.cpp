/*
 * Feeds frame times to FramePace and checks the share of full size it picks for the 3D image. Each
 * Next takes the last frame's time and the budget, and Share is then the size for the frame to
 * come.
 */
#include "engine/render/FramePace.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kBudget = 1.0 / 32;

/// A frame of 10 ms, and 35 ms more for the 3D image at full size, which costs as its pixels do.
double SlowMachine(float share) { return 0.010 + 0.035 * share * share; }

TEST(FramePaceTest, SlowFramesSettleOnTheLargestImageThatFitsTheBudget) {
  FramePace pace;
  // The time depends on the share just chosen, which closes the loop. The budget of 31.25 ms
  // leaves 21.25 for the image, so shares up to about 0.78 fit.
  for (int frame = 0; frame < 200; frame++) pace.Next(SlowMachine(pace.Share()), kBudget);
  const float settled = pace.Share();
  EXPECT_LE(SlowMachine(settled), kBudget);
  EXPECT_GT(SlowMachine(settled + 0.1f), kBudget) << "a step larger would not fit";
  for (int frame = 0; frame < 200; frame++) {
    pace.Next(SlowMachine(pace.Share()), kBudget);
    EXPECT_EQ(pace.Share(), settled) << "it does not swing";
  }
}

TEST(FramePaceTest, QuickFramesAndHitchesLeaveItWholeAndNoBudgetKeepsItSharp) {
  FramePace pace;
  // One frame in ten is far over the budget, yet the share must not drop.
  for (int frame = 0; frame < 100; frame++) pace.Next(frame % 10 == 0 ? 0.4 : 0.016, kBudget);
  EXPECT_EQ(pace.Share(), 1) << "a load or a pause now and then is not the drawing's cost";

  for (int frame = 0; frame < 100; frame++) pace.Next(0.2, kBudget);
  EXPECT_EQ(pace.Share(), FramePace::kLeast);
  for (int frame = 0; frame < 200; frame++) pace.Next(0.016, kBudget);
  EXPECT_EQ(pace.Share(), 1) << "once frames are quick again";

  // A budget of 0 turns the scaling off, however slow the frames are.
  for (int frame = 0; frame < 100; frame++) pace.Next(0.2, 0);
  EXPECT_EQ(pace.Share(), 1);
}

}  // namespace
}  // namespace engine
