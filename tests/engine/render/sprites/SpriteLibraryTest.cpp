/*
 * Loads the shipped sprites and rasterizes each by name, as a sprite that draws nothing would
 * otherwise fail silently.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/render/sprites/SpriteLibrary.h"

namespace engine {
namespace {

TEST(SpriteLibrary, EveryShippedSpriteShowsSomething) {
  Assets assets(ShippedContentRoots());
  SpriteLibrary library(assets);
  ASSERT_FALSE(library.Names().empty());
  for (const std::string& name : library.Names()) {
    EXPECT_TRUE(std::ranges::any_of(library.Find(name)->Rasterize(0.25f).texels, &Texel::a)) << name;
  }
  EXPECT_EQ(library.Find("skin/button")->Border().left, 40);
  EXPECT_EQ(library.Find("nothing"), nullptr);

  const Bitmap plate = library.Find("plate:#./##")->Rasterize();
  // The plate's first row is "#.": its left cell is filled and its right one empty, while a
  // missing name gives null.
  EXPECT_EQ(plate.At(75, 75).a, 255);
  EXPECT_EQ(plate.At(225, 75).a, 0);
}

}  // namespace
}  // namespace engine
