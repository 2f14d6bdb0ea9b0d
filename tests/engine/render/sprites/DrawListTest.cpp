/*
 * Draws quads into a list without a GPU and checks the vertices, the batches and how often a
 * sprite has to make its pixels. The sprite's maker notes each width it is asked for, so
 * widthsMade tells both the number of pictures made and their sizes. Atlas time is passed to Trim
 * by hand where idleness matters, so no test has to wait.
 */
#include <gmock/gmock.h>

#include "engine/render/sprites/DrawList.h"
#include "engine/render/sprites/Sprite.h"

namespace engine {
namespace {

class DrawListTest : public testing::Test {
 protected:
  std::vector<int> widthsMade;
  Sprite sprite{"Square", {100, 100}, [this](Int2 size) {
                  widthsMade.push_back(size.x);
                  return Bitmap(size);
                }};
  Atlas atlas;
  DrawList list{atlas};
  const Rect square{{0, 0}, {100, 100}};
};

TEST_F(DrawListTest, ClipsWithoutBreakingTheBatch) {
  list.SetTransform(Compose({10, 0, 0}, kNoRotation, Vec3(1)));
  list.SetClip(Rect{{60, -500}, {500, 500}});
  list.Quad({&sprite}, square);
  const Rect uv = sprite.Region(atlas).uv;
  ASSERT_FALSE(list.Vertices().empty());
  for (const DrawList::Vertex& vertex : list.Vertices()) {
    EXPECT_GE(vertex.position.x, 60);
    // The quad spans x from 10 to 110, so the cut at 60 must land at the middle of the picture:
    // (60 - 10) / 100 = 0.5.
    EXPECT_NEAR(Distance(vertex.uv, uv.At((Vec2(vertex.position) - Vec2(10, 0)) / 100.f)), 0, 1e-6f);
  }

  list.SetClip(std::nullopt);
  list.Quad({.additive = true}, square);
  // Zero alpha makes a quad add its light without covering what lies below. That sits in the
  // vertex colour, so it needs no batch of its own.
  EXPECT_EQ(list.Vertices().back().color, (Texel{255, 255, 255, 0}));
  EXPECT_EQ(list.Batches().size(), 1u);
  list.Quad({.sprite = &sprite, .saturation = 0}, square);
  EXPECT_EQ(list.Batches().size(), 2u);
}

TEST_F(DrawListTest, MakesPixelsOnlyForWhatShowsAndAtItsSize) {
  list.SetClip(Rect{{200, 200}, {300, 300}});
  list.Quad({&sprite}, square);
  // Reset also drops the clip, or the quads below would stay hidden. At scale 0.5, a hundred units
  // are 50 pixels.
  list.Reset(0.5f);
  list.Quad({&sprite}, square, kClear);
  EXPECT_TRUE(widthsMade.empty());

  list.Quad({&sprite}, square);
  list.Quad({&sprite}, {{0, 0}, {94, 94}});
  list.Quad({&sprite}, {{0, 0}, {400, 400}});
  // The quad of 94 units needs 47 pixels and makes do with the picture of 50; the one of 400 needs
  // its own at 200.
  EXPECT_THAT(widthsMade, testing::ElementsAre(50, 200));
}

TEST_F(DrawListTest, ASpriteInTwoAtlasesIsMadeOnceForEach) {
  Atlas other;
  for (int frame = 0; frame < 3; frame++) {
    sprite.Region(atlas);
    sprite.Region(other);
  }
  EXPECT_EQ(widthsMade.size(), 2u);
}

TEST_F(DrawListTest, AFullAtlasStartsAfresh) {
  list.Quad({&sprite}, square);
  atlas.Trim();
  list.Quad({&sprite}, square);
  EXPECT_EQ(widthsMade.size(), 1u);

  // Each picture is too tall to share a page with another, so four of them open four pages.
  for (int page = 0; page < 4; page++) EXPECT_EQ(atlas.Add(Bitmap({1, 1100 + 100 * page})).page, page);
  // With four pages in use this Trim empties the atlas, while the one above left the sprite alone.
  atlas.Trim();
  EXPECT_EQ(sprite.Region(atlas).page, 0);
  EXPECT_EQ(widthsMade.size(), 2u);
}

TEST_F(DrawListTest, APictureLeftIdleGivesItsRoomBackAndComesBackWhenDrawn) {
  // The first page keeps only some of its room for large pictures.
  atlas.Add(Bitmap({1, 1100}));
  Sprite large{"Large", {300, 300}, [this](Int2 size) {
                 widthsMade.push_back(size.x);
                 return Bitmap(size);
               }};
  const AtlasRegion first = large.Region(atlas);
  ASSERT_EQ(first.page, 1);
  const Atlas::Clock::time_point start = Atlas::Clock::now();
  for (int second = 1; second <= 21; second++) {
    atlas.Trim(start + std::chrono::seconds(second));
    // The large picture was last used at second 10. At 20 it has been idle for ten seconds and
    // stays; at 21 it goes, and its page with it.
    EXPECT_EQ(atlas.Pages().size(), second <= 20 ? 2u : 1u) << second;
    sprite.Region(atlas);
    if (second <= 10) large.Region(atlas);
  }
  EXPECT_FALSE(atlas.Holds(first));
  EXPECT_EQ(large.Region(atlas).page, 1);
  EXPECT_THAT(widthsMade, testing::ElementsAre(300, 100, 300));
}

}  // namespace
}  // namespace engine
