/*
 * Drives a resource bar through SetView and reads back its colour, its width and its separator
 * marks. A single bar goes through the whole sequence, so every step starts from the state the
 * last one left, and the pauses let colour changes finish.
 */
#include "engine/ui/Image.h"
#include "game/combat/hud/FillBarBase.h"
#include "support/InterfaceFixture.h"

namespace grimvale {
namespace {

using FillBarTest = InterfaceFixture;

TEST_F(FillBarTest, MarksEachHundredAndFlashesOnReachingOne) {
  AddTemplate("TestMark", R"({"RectTransform": {}})");
  GameObject& view = Place(R"({"RectTransform": {}, "Image": {}, "children": {"Marks": {"RectTransform": {}}},
    "FillBar_Seperator": {"fillImage": ".", "baseBar": ".", "separatorPrefab": "@TestMark", "seperatorContainer": "Marks",
                          "widthPerCount": 0.5, "maxbarWidth": 600, "notEnoughManaColor": "#FF0000", "enoughManaColor": "#0000FF"}})");
  FillBarBase& bar = *view.GetComponent<FillBarBase>();
  // A reference, so later checks read the live colour and not a copy.
  const Color& color = view.GetComponent<Image>()->color;
  // Marks that are switched off remain children but are not counted.
  const auto marks = [&] { return std::ranges::count_if(view.FindChild("Marks")->Children(), &GameObject::IsActive); };

  bar.SetView(29, 350, 30);
  EXPECT_EQ(color, Color::Hex(0xFF0000));
  EXPECT_EQ(marks(), 2);
  EXPECT_EQ(RectTransform::Of(view).Size().x, 600);

  bar.SetView(100, 100, 30);
  RunFor(0.25f);
  EXPECT_EQ(color, Color::Hex(0x0000FF));
  EXPECT_EQ(marks(), 0);

  bar.SetView(200, 350, 30);
  RunFor(0.25f);
  bar.SetView(1, 350, 30);
  // Neither settled colour has any green, so this much of it right after the call shows the flash.
  EXPECT_GT(color.g, 0.9f);
  RunFor(0.3f);
  EXPECT_EQ(color, Color::Hex(0x0000FF));
}

}  // namespace
}  // namespace grimvale
