#include <gtest/gtest.h>

#include "engine/render/sprites/Bitmap.h"

namespace engine {
namespace {

/// Six by six texels, each with its own grey.
Bitmap Ramp() {
  Bitmap bitmap({6, 6});
  for (size_t i = 0; i < bitmap.texels.size(); i++) {
    const auto grey = static_cast<uint8_t>(i * 7);
    bitmap.texels[i] = {grey, grey, grey, 255};
  }
  return bitmap;
}

TEST(Bitmap, EachResizedTexelIsTheMeanOfThoseItCovers) {
  const Bitmap ramp = Ramp();
  struct Case {
    Int2 size, texel;
    int grey;
  };
  // Whole factors, and then a broken one: there the texel covers half of column 1 and all of column 2.
  for (const auto& [size, texel, grey] :
       {Case{{3, 3}, {0, 0}, (0 + 7 + 42 + 49 + 2) / 4}, Case{{3, 3}, {2, 2}, (196 + 203 + 238 + 245 + 2) / 4},
        Case{{2, 3}, {1, 0}, (21 + 28 + 35 + 63 + 70 + 77 + 3) / 6}, Case{{1, 1}, {0, 0}, 123}, Case{{6, 6}, {5, 5}, 245},
        Case{{4, 1}, {1, 0}, 117}}) {
    const Bitmap resized = ramp.Resized(size);
    ASSERT_EQ(resized.size, size);
    EXPECT_EQ(resized.At(texel.x, texel.y).r, grey) << size.x << " x " << size.y;
    EXPECT_EQ(resized.At(texel.x, texel.y).a, 255);
  }
}

}  // namespace
}  // namespace engine
