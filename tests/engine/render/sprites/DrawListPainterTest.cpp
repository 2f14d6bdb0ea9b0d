/*
 * Adds plain coloured pictures to an atlas, lets the painter bring its page textures up to date
 * and reads single texels back from the GPU. MiddleOf does both steps, so each look at a picture
 * also gives the painter the chance to upload what has changed.
 */
#include <gtest/gtest.h>

#include "engine/assets/ShippedContent.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/DrawListPainter.h"
#include "support/TextureTexels.h"

namespace engine {
namespace {

class DrawListPainterTest : public testing::Test {
 protected:
  /// The texel in the middle of a picture, where the page's texture holds it.
  Texel MiddleOf(const AtlasRegion& region) {
    const Texture& texture = painter.PageTexture(gpu, atlas, region.page);
    // The uv are fractions of a full page, not of the texture, which may be shorter.
    const Int2 texel = region.uv.Center() * float{Atlas::kPageSize};
    // A picture below the texture's end has not been uploaded; the empty texel then fails the
    // comparison instead of reading out of range.
    if (texel.y >= texture.Size().y) return {};
    return TexelsOf(texture, texture.Size()).At(texel.x, texel.y);
  }

  // Members are built in this order and destroyed in reverse, so the surface is there before the
  // GL objects and outlasts them.
  GlSurface surface;
  Gpu gpu{SourceFolder() + "/content/shaders"};
  Atlas atlas;
  DrawListPainter painter;
  const Texel red{255, 0, 0, 255}, green{0, 255, 0, 255};
};

TEST_F(DrawListPainterTest, APagesTextureGrowsWithItsPicturesAndKeepsThem) {
  const AtlasRegion first = atlas.Add(Bitmap({20, 20}, red));
  EXPECT_EQ(MiddleOf(first), red);
  EXPECT_LT(painter.PageTexture(gpu, atlas, 0).Size().y, Atlas::kPageSize / 8) << "a page that holds little is small";
  const AtlasRegion tall = atlas.Add(Bitmap({10, 700}, green));
  ASSERT_EQ(tall.page, 0);
  EXPECT_EQ(MiddleOf(tall), green);
  // Growing for the tall picture must not lose what the texture held before.
  EXPECT_EQ(MiddleOf(first), red);
}

TEST_F(DrawListPainterTest, RoomThatAnIdlePictureGaveBackShowsWhatTookItsPlace) {
  const auto middleOf = [&](const AtlasRegion& region) { return MiddleOf(region); };
  // Large pictures beyond this one go to the second page.
  const AtlasRegion stays = atlas.Add(Bitmap({1, 1100}, green));
  const AtlasRegion large = atlas.Add(Bitmap({300, 300}, red)), small = atlas.Add(Bitmap({50, 50}, red));
  ASSERT_EQ(large.page, 1);
  EXPECT_EQ(middleOf(large), red);
  EXPECT_EQ(middleOf(small), red);

  const Atlas::Clock::time_point start = Atlas::Clock::now();
  for (int second = 1; second <= 11; second++) {
    atlas.Trim(start + std::chrono::seconds(second));
    // Asking counts as a use, so this picture stays while the other two grow idle and are gone by
    // second 11.
    atlas.Holds(stays);
  }
  // Page 0 is looked at between the loss and the refill and page 1 is not, so both ways of
  // catching up are tried.
  painter.PageTexture(gpu, atlas, 0);
  const AtlasRegion newLarge = atlas.Add(Bitmap({300, 300}, green)), newSmall = atlas.Add(Bitmap({50, 50}, green));
  ASSERT_EQ(newLarge.page, 1);
  // The same room is used again, so a stale texture would still show red here.
  EXPECT_EQ(newSmall.uv, small.uv);
  EXPECT_EQ(middleOf(newLarge), green);
  EXPECT_EQ(middleOf(newSmall), green);
  EXPECT_EQ(middleOf(stays), green);
}

}  // namespace
}  // namespace engine
