/*
 * Draws a bordered sprite into a rectangle of 200 x 100 and judges the triangles by their total
 * area and by where their corners lie. The list gathers whatever is drawn, so a test that draws
 * more than once must reset it in between, or the areas add up.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/ImageShape.h"

namespace engine {
namespace {

struct ImageShapeTest : testing::Test {
  /// The area of all triangles, so that gaps and overlaps both show.
  float Area() const {
    float area = 0;
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
      const auto corner = [&](size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
      // The length of the cross product has no sign, so triangles of opposite winding cannot
      // cancel out.
      area += Length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
  }
  bool HasCorner(Vec2 point) const {
    return std::ranges::any_of(list.Vertices(),
                               [&](const auto& vertex) { return Distance(Vec2(vertex.position), point) < 0.01f; });
  }

  Atlas atlas;
  DrawList list{atlas};
  Sprite frame{"frame", {64, 64}, [](Int2 size) { return Bitmap(size); }, {20, 20, 20, 20}};
  ImageShape shape{.brush = {.sprite = &frame}, .rect = {{0, 0}, {200, 100}}};
};

TEST_F(ImageShapeTest, FillsItsShareFromTheRightSide) {
  // Each corner belongs to the quarter that is filled first: Right covers x 0-50, Down covers y
  // 75-100, and Clockwise covers the top right quadrant of 100 x 50. All come to 5000.
  const std::pair<FillDirection, Vec2> cases[] = {
      {FillDirection::Right, {0, 0}},  {FillDirection::Left, {200, 0}},        {FillDirection::Up, {0, 0}},
      {FillDirection::Down, {0, 100}}, {FillDirection::Clockwise, {200, 100}}, {FillDirection::CounterClockwise, {0, 100}}};
  for (const auto& [direction, corner] : cases) {
    list.Reset();
    shape.direction = direction;
    shape.fill = 0.25f;
    shape.DrawSliced(list, 1);
    EXPECT_NEAR(Area(), 5000, 1) << EnumName(direction);
    EXPECT_TRUE(HasCorner(corner)) << EnumName(direction);
  }
}

TEST_F(ImageShapeTest, BordersKeepTheirSizeUntilThereIsNoRoom) {
  shape.DrawSliced(list, 1);
  EXPECT_TRUE(HasCorner({180, 80}));

  list.Reset();
  // Two borders of 20 no longer fit into a height of 20, so they shrink by half on both axes, and
  // the inner corner moves to (200 - 10, 20 - 10).
  shape.rect.max.y = 20;
  shape.DrawSliced(list, 1);
  EXPECT_TRUE(HasCorner({190, 10}));
  EXPECT_NEAR(Area(), 4000, 1);
}

TEST_F(ImageShapeTest, TilesStopAtTheEdges) {
  shape.DrawTiled(list, 1);
  // The sprite's middle is 24 wide and does not divide the 160 x 60 between the borders evenly, so
  // the last tiles have to be cut.
  EXPECT_NEAR(Area(), 20000, 1);
}

TEST_F(ImageShapeTest, AGradientsInnerStopShows) {
  const Gradient gradient = Gradient::FromJson(Json::Parse(R"(["#000000", "#FF0000", "#000000"])"));
  shape.gradient = &gradient;
  shape.gradientOffset = 0.1f;
  shape.DrawSliced(list, 1);
  EXPECT_NEAR(Area(), 20000, 1);
  const auto reddest = std::ranges::max(list.Vertices(), {}, [](const auto& vertex) { return vertex.color.r; });
  EXPECT_EQ(reddest.color.r, 255);
  // Red stands only in the middle of the gradient, so it needs vertices of its own there. The
  // offset moves it by a tenth of the height, from 50 to 60.
  EXPECT_NEAR(reddest.position.y, 60, 0.01f);
}

}  // namespace
}  // namespace engine
