#include <gtest/gtest.h>

#include "engine/assets/ShippedContent.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/DrawListPainter.h"
#include "support/TextureTexels.h"

namespace engine {
namespace {

TEST(DrawListPainter, RoomThatAnIdlePictureGaveBackShowsWhatTookItsPlace) {
  GlSurface surface;
  Gpu gpu(SourceFolder() + "/content/shaders");
  Atlas atlas;
  DrawListPainter painter;
  const auto middleOf = [&](const AtlasRegion& region) {
    const Bitmap page = TexelsOf(painter.PageTexture(gpu, atlas, region.page), Int2(Atlas::kPageSize));
    const Int2 texel = region.uv.Center() * float{Atlas::kPageSize};
    return page.At(texel.x, texel.y);
  };
  const Texel red{255, 0, 0, 255}, green{0, 255, 0, 255};
  // Large pictures beyond this one go to the second page.
  const AtlasRegion stays = atlas.Add(Bitmap({1, 1100}, green));
  const AtlasRegion large = atlas.Add(Bitmap({300, 300}, red)), small = atlas.Add(Bitmap({50, 50}, red));
  ASSERT_EQ(large.page, 1);
  EXPECT_EQ(middleOf(large), red);
  EXPECT_EQ(middleOf(small), red);

  const Atlas::Clock::time_point start = Atlas::Clock::now();
  for (int second = 1; second <= 11; second++) {
    atlas.Trim(start + std::chrono::seconds(second));
    atlas.Holds(stays);
  }
  painter.PageTexture(gpu, atlas, 0);
  const AtlasRegion newLarge = atlas.Add(Bitmap({300, 300}, green)), newSmall = atlas.Add(Bitmap({50, 50}, green));
  ASSERT_EQ(newLarge.page, 1);
  EXPECT_EQ(newSmall.uv, small.uv);
  EXPECT_EQ(middleOf(newLarge), green);
  EXPECT_EQ(middleOf(newSmall), green);
  EXPECT_EQ(middleOf(stays), green);
}

}  // namespace
}  // namespace engine
