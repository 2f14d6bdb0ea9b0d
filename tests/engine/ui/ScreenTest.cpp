/*
 * Checks how a window's size becomes a portrait picture with bars, and how points pass between
 * window, logical and world coordinates.
 */
#include <gtest/gtest.h>

#include "engine/ui/Screen.h"

namespace engine {
namespace {

// A window too wide for its height gets bars at the sides, (2540 - 540) / 2 = 1000 each; one too
// tall gets them above and below, (1010 - 210) / 2 = 400.
TEST(Screen, KeepsAPortraitShapeInAnyWindow) {
  const struct {
    Int2 window, screen, origin;
  } cases[] = {{{540, 960}, {540, 960}, {0, 0}},
               {{1080, 2400}, {1080, 2400}, {0, 0}},
               {{1536, 2048}, {1536, 2048}, {0, 0}},
               {{2540, 960}, {540, 960}, {1000, 0}},
               {{90, 1010}, {90, 210}, {0, 400}}};
  for (const auto& expected : cases) {
    Screen screen;
    screen.SetWindowSize(expected.window);
    EXPECT_EQ(screen.PixelSize(), expected.screen) << expected.window.x;
    EXPECT_EQ(screen.ViewportOrigin(), expected.origin) << expected.window.x;
  }
}

TEST(Screen, MatchChoosesTheSideThatKeepsItsLogicalSize) {
  Screen screen;
  screen.SetWindowSize({1536, 2048});
  EXPECT_LT(Distance(screen.LogicalSize(), {1080, 1440}), 0.01f);
  screen.SetMatch(1);
  EXPECT_LT(Distance(screen.LogicalSize(), {1440, 1920}), 0.01f);
}

TEST(Screen, TakesThePointerPastTheBarsAndIntoTheWorld) {
  Screen screen;
  screen.SetWindowSize({2540, 960});
  const Vec2 topLeft = screen.WindowToLogical({1000, 0});
  EXPECT_EQ(topLeft, Vec2(0, 1920));
  // The world's origin is the middle of the screen, with 30 logical units to one of the world: 540
  // / 30 = 18 and 960 / 30 = 32.
  EXPECT_EQ(screen.LogicalToWorld(topLeft), Vec3(-18, 32, 100));
  EXPECT_EQ(screen.WorldToLogical() * Vec4(-18, 32, 100, 1), Vec4(topLeft, 0, 1));
}

}  // namespace
}  // namespace engine
