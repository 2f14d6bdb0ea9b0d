#include <gtest/gtest.h>

#include "engine/render/sprites/SpriteLibrary.h"

namespace engine {
namespace {

const Path kRoot = Path(__FILE__).parent_path() / "../../../..";

TEST(SpriteLibrary, EveryShippedSpriteShowsSomething) {
  SpriteLibrary library(kRoot / "content/sprites", kRoot / "node_modules/@iconify-json/game-icons/icons.json");
  ASSERT_FALSE(library.Names().empty());
  for (const std::string& name : library.Names()) {
    EXPECT_TRUE(std::ranges::any_of(library.Find(name)->Rasterize(0.25f).texels, &Texel::a)) << name;
  }
  EXPECT_EQ(library.Find("skin/button")->Border().left, 40);
  EXPECT_EQ(library.Find("nothing"), nullptr);

  const Bitmap plate = library.Find("plate:#./##")->Rasterize();
  EXPECT_EQ(plate.At(75, 75).a, 255);
  EXPECT_EQ(plate.At(225, 75).a, 0);
}

}  // namespace
}  // namespace engine
