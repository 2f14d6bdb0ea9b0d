/*
 * Uploads a tiny texture with mipmaps to a real GL surface and reads the smaller levels back to
 * check their reds. The size handed to RedsOf has to be that of the level asked for, not of the
 * whole texture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/ShippedContent.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/gl/Gpu.h"
#include "support/TextureTexels.h"

namespace engine {
namespace {

std::vector<int> RedsOf(const Texture& texture, int level, Int2 size) {
  std::vector<int> reds;
  for (const Texel& texel : TexelsOf(texture, size, level).texels) reds.push_back(texel.r);
  return reds;
}

TEST(Texture, MakesEachSmallerLevelFromTheMeanOfFourTexels) {
  GlSurface surface;
  Gpu gpu(SourceFolder() + "/content/shaders");
  // Four by two texels whose red rises along the rows; the other channels are 0, alpha 255.
  std::vector<uint8_t> texels;
  for (const int red : {0, 10, 100, 200, 20, 30, 255, 255}) texels.insert(texels.end(), {static_cast<uint8_t>(red), 0, 0, 255});
  Texture texture;
  texture.Upload(gpu, {4, 2}, texels.data(), {.repeats = true, .mipmaps = true});
  // The left block gives (0 + 10 + 20 + 30) / 4 = 15, the right one (100 + 200 + 255 + 255) / 4 =
  // 202.5, rounded up.
  EXPECT_THAT(RedsOf(texture, 1, {2, 1}), testing::ElementsAre(15, 203));
  // Only two texels are left to merge: (15 + 203) / 2 = 109.
  EXPECT_THAT(RedsOf(texture, 2, {1, 1}), testing::ElementsAre(109));
}

}  // namespace
}  // namespace engine
