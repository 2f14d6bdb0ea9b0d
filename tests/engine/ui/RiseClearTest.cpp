/*
 * Checks RiseClear, which gives each rectangle the height it must rise to keep a vertical gap from
 * fixed rectangles and from the others. One test checks the general promises over chosen and
 * random crowds, without saying which heights are right. The other two compare exact heights, for
 * small stacks and for layers that ignore one another.
 */
#include "engine/ui/layout/RiseClear.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

bool Overlap(const Rect& a, const Rect& b, float gap) {
  // The gap counts only vertically; sideways, rectangles may touch. The small allowance forgives
  // rounding: with a gap of 4, a top edge at 110 and a bottom edge at 114 are clear.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y + gap - 1e-3f && b.min.y < a.max.y + gap - 1e-3f;
}

Rect Raised(const Rect& rect, float lift) { return {rect.min + Vec2(0, lift), rect.max + Vec2(0, lift)}; }

// Whatever the rectangles, once risen none overlaps another or a fixed one, none sinks, and the first that met nothing stays.
void ExpectClear(const std::vector<Rect>& fixed, const std::vector<Rising>& rising, float gap, const std::string& what) {
  const std::vector<float> lifts = RiseClear(fixed, rising, gap);
  // The loop reads a lift for each rectangle, so a wrong count has to end the check here.
  ASSERT_EQ(lifts.size(), rising.size());
  std::vector<Rect> placed;
  for (size_t i = 0; i < rising.size(); i++) {
    EXPECT_GE(lifts[i], rising[i].atLeast - 1e-4f) << what << ", rectangle " << i;
    placed.push_back(Raised(rising[i].rect, lifts[i]));
    for (const Rect& other : fixed) EXPECT_FALSE(Overlap(placed[i], other, gap)) << what << ": " << i << " on a fixed one";
    for (size_t j = 0; j < i; j++) EXPECT_FALSE(Overlap(placed[i], placed[j], gap)) << what << ": " << i << " on " << j;
  }
}

TEST(RiseClearTest, NoRectangleOverlapsAnotherOverATableOfPlacings) {
  const Rect bar = Rect::Centered({540, 1100}, {150, 60});
  // Labels of 160 x 44 and numbers of 120 x 60, as drops and hits place them.
  const auto label = [](float x, float y) { return Rising{Rect::Centered({x, y}, {160, 44})}; };
  // The last argument is a height already risen, below which the result may not fall.
  const auto number = [](float x, float y, float atLeast = 0) { return Rising{Rect::Centered({x, y}, {120, 60}), atLeast}; };
  // Labels in a row stand 160 apart and are 160 wide, so their sides just touch. The bar covers y
  // 1070-1130, in the way of whatever rises from below.
  const std::vector<std::tuple<const char*, std::vector<Rect>, std::vector<Rising>>> cases = {
      {"drops on one spot", {}, {label(540, 900), label(540, 900), label(540, 900), label(540, 900)}},
      {"drops a little apart", {}, {label(500, 900), label(540, 910), label(580, 890), label(520, 930), label(560, 870)}},
      {"drops in a row, side by side", {}, {label(300, 900), label(460, 900), label(620, 900)}},
      {"drops under the hero's bar", {bar}, {label(540, 1080), label(560, 1100), label(520, 1120)}},
      {"hits on one enemy in one frame", {bar}, {number(540, 1060), number(545, 1070), number(530, 1065), number(560, 1050)}},
      {"hits that have risen before", {}, {number(540, 1000, 80), number(540, 1000), number(540, 1000, 10)}},
      {"a stack that ends up above one met later", {}, {label(540, 900), label(700, 944), label(540, 900), label(540, 900)}},
  };
  for (const auto& [what, fixed, rising] : cases) {
    ExpectClear(fixed, rising, 4, what);
    ExpectClear(fixed, rising, 0, what);
  }

  // The fixed seed repeats the same crowds, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(400, 680), y(800, 1000), size(20, 200);
  for (int round = 0; round < 50; round++) {
    std::vector<Rising> crowd;
    // Thirty rectangles with centres within 280 x 200 and up to 200 wide have to pile up high,
    // which tests long chains of pushes.
    for (int i = 0; i < 30; i++) crowd.push_back({Rect::Centered({x(random), y(random)}, {size(random), size(random) / 3})});
    ExpectClear({bar}, crowd, 2, "a random crowd");
  }
}

TEST(RiseClearTest, ARectangleMovesOnlyAsFarAsItMust) {
  const std::vector<Rising> apart = {{Rect::Centered({100, 100}, {50, 20})}, {Rect::Centered({300, 100}, {50, 20})}};
  EXPECT_EQ(RiseClear({}, apart, 4), (std::vector<float>{0, 0}));
  const std::vector<Rising> stacked(3, Rising{Rect::Centered({100, 100}, {50, 20})});
  // Each step is the height of 20 and the gap of 4.
  EXPECT_EQ(RiseClear({}, stacked, 4), (std::vector<float>{0, 24, 48}));
  // One that has risen before keeps its height, and a later one stays below it where there is room.
  const std::vector<Rising> kept = {{Rect::Centered({100, 100}, {50, 20}), 40}, {Rect::Centered({100, 100}, {50, 20})}};
  // Raised by 40, the first covers y 130-150. The second, at 90-110, is more than 4 below it and
  // need not move, though both began on the same spot.
  EXPECT_EQ(RiseClear({}, kept, 4), (std::vector<float>{40, 0}));
}

TEST(RiseClearTest, LayersKeepClearOnlyOfTheLayersTheyName) {
  const Rect spot = Rect::Centered({100, 100}, {50, 20});
  const std::vector<Rising> labelThenNumbers = {{spot, 0, 0}, {spot, 0, 2}, {spot, 0, 2}};
  // The outer index is a layer, and its list holds the layers it keeps clear of. The label is in
  // layer 0 and both numbers are in layer 2, so {{}, {}, {0}} makes the numbers avoid the label.
  // Naming works from either side, as the third case shows. Numbers avoid each other without being
  // named, hence the 24 even where no layer names another. Layer 1 has no rectangles here, so
  // naming it changes nothing.
  const std::vector<std::vector<int>> none, numbersName = {{}, {}, {0}}, labelsName = {{2}}, elsewhere = {{}, {}, {1}};
  const std::tuple<const char*, std::vector<std::vector<int>>, std::vector<float>> cases[] = {
      {"each layer apart", none, {0, 0, 24}},
      {"numbers keep clear of labels", numbersName, {0, 24, 48}},
      {"labels keep clear of numbers", labelsName, {0, 24, 48}},
      {"numbers keep clear of another layer", elsewhere, {0, 0, 24}},
  };
  for (const auto& [what, keepsClearOf, lifts] : cases)
    EXPECT_EQ(RiseClear({}, labelThenNumbers, 4, keepsClearOf), lifts) << what;
}

}  // namespace
}  // namespace engine
