#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "support/CanvasFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A head-up display of a panel and a name with a gap between them, over a layer of labels that stand for things in the world.
class BeneathInterfaceTest : public CanvasFixture {
 protected:
  GameObject& SpawnHud(const std::string& labels) {
    return SpawnCanvas(R"(
      "World": {"RectTransform": {"anchor": "stretch"}, "Canvas": {"beneathInterface": true}, "children": {)" +
                       labels + R"(}},
      "Hud": {"RectTransform": {"anchor": "stretch"}, "children": {
        "Panel": {"RectTransform": {"anchor": "top-left", "pivot": [0, 1], "size": [300, 200]}, "Image": {}},
        "Name": {"RectTransform": {"anchor": "top-left", "pivot": [0, 1], "at": [400, 0], "size": [300, 60]},
                 "Text": {"text": "Edda"}},
        "Backdrop": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#00000040"}},
        "Flight": {"RectTransform": {"at": [0, -600], "size": 200}, "Canvas": {"order": 5}, "Image": {}}
      }})");
  }
  /// A label of an icon and a word, whose word reaches 60 units to the right of its centre.
  static std::string Label(const std::string& name, Vec2 at) {
    return "\"" + name + R"(": {"RectTransform": {"anchor": "bottom-left", "at": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + R"(], "size": 0}, "children": {
             "Icon": {"RectTransform": {"size": 40}, "Image": {}},
             "Word": {"RectTransform": {"at": [30, 0], "size": [60, 30]}, "Text": {"text": ")" +
           name + R"("}}}})";
  }
};

TEST_F(BeneathInterfaceTest, AWorldElementIsLeftOutWholeWhileAnyPartOfItMeetsThePanelsDrawnAfterIt) {
  // Bottom-left coordinates on a screen of 1080 x 1920; the panel covers x 0-300 and y 1720-1920, the name x 400-700 above 1860.
  const std::tuple<Vec2, bool, const char*> cases[] = {
      {{540, 960}, true, "in the open"},
      {{150, 1800}, false, "under the panel"},
      {{310, 1800}, false, "its word clear, its icon under the panel"},
      {{360, 1800}, true, "between the panel and the name"},
      {{550, 1850}, false, "touching the name from below"},
      {{550, 1820}, true, "just below the name"},
      {{540, 400}, true, "under a flight of coins, which has an order of its own"},
  };
  for (const auto& [at, shown, where] : cases) {
    GameObject& canvas = SpawnHud(Label("Gold", at));
    const std::vector<std::string> texts = ShownTexts();
    EXPECT_EQ(std::ranges::count(texts, "Gold"), shown ? 1 : 0) << where;
    EXPECT_EQ(std::ranges::count(texts, "Edda"), 1) << where;
    canvas.Destroy();
    Frames(1);
  }
}

TEST_F(BeneathInterfaceTest, AButtonUnderThePanelsMovesWholeToTheNearestFreePlaceAndTakesPressesThere) {
  // Bottom-left coordinates, as above: the panel covers x 0-300 and y 1720-1920, the name x 400-700 above 1860.
  const std::tuple<Vec2, Vec2, const char*> cases[] = {
      {{200, 1800}, {200, 1672}, "under the panel: down is nearer than the gap beside it"},
      {{280, 1900},
       {348, 1880},
       "at the panel's corner and the screen's top: into the gap beside the name, and down onto the screen"},
      {{550, 1890}, {550, 1812}, "under the name: down, below it"},
      {{540, 960}, {540, 960}, "in the open: stays"},
  };
  for (const auto& [at, center, where] : cases) {
    GameObject& canvas = SpawnHud(Label("Near", {540, 700}) + R"(,
      "Open": {"RectTransform": {"anchor": "bottom-left", "at": [)" +
                                  std::to_string(at.x) + ", " + std::to_string(at.y) +
                                  R"(], "pivot": [0.5, 0.5], "size": 80}, "Image": {}, "Button": {},
               "children": {"Caption": {"RectTransform": {"at": [0, -50], "size": [80, 20]}, "Text": {"text": "Open"}}}})");
    EXPECT_THAT(ShownTexts(), ElementsAre("Near", "Open", "Edda")) << where;
    EXPECT_NEAR(CenterOf("Open").x, center.x, 0.5f) << where;
    EXPECT_NEAR(CenterOf("Open").y, center.y, 0.5f) << where;
    // Its caption comes along.
    EXPECT_NEAR(CenterOf("Caption").y, CenterOf("Open").y - 50, 0.5f) << where;
    EXPECT_EQ(input.PressTargetAt(CenterOf("Open")), &Named("Open")) << where;
    canvas.Destroy();
    Frames(1);
  }
}

TEST_F(BeneathInterfaceTest, LabelsUnderThePanelsAreStillLeftOutAndTheOthersStayInTheirOrder) {
  SpawnHud(Label("Near", {540, 960}) + "," + Label("Hidden", {100, 1800}) + "," + Label("Far", {540, 700}));
  EXPECT_THAT(ShownTexts(), ElementsAre("Near", "Far", "Edda"));
}

}  // namespace
}  // namespace engine
