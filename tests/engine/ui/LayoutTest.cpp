/*
 * Checks where canvas elements end up, by anchors, rows, columns and grids, and how text is
 * measured and shown. Elements are spawned from JSON on a logical screen of 1080 x 1920 with y
 * upwards, and their areas are compared with sums worked out by hand. Many reads follow a change
 * with no frame between them, so layout has to be brought up to date by the read itself.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/CanvasFixture.h"

namespace engine {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, AnchorsFollowTheScreenThroughPlainGroups) {
  SpawnCanvas(R"("Group": {"children": {
    "Corner": {"RectTransform": {"anchor": "top-right", "at": [-10, -20], "size": [100, 50]}},
    "Footer": {"RectTransform": {"anchor": "bottom-stretch", "size": [0, 80], "margin": [30, 5]}}}})");
  // The corner is 1080 - 10 - 100 and 1920 - 20 - 50. The group has no rectangle of its own, so
  // its children are anchored to the canvas.
  EXPECT_THAT(AreaOf("Corner").min, IsAt(970, 1850));
  EXPECT_THAT(AreaOf("Footer").min, IsAt(30, 5));
  EXPECT_THAT(AreaOf("Footer").max, IsAt(1050, 85));
  scene.Get<Screen>().SetWindowSize({540, 1200});
  // The narrower, taller window makes the logical height 2400, so the corner moves up to 2400 - 20
  // - 50.
  EXPECT_THAT(AreaOf("Corner").min, IsAt(970, 2330));
  EXPECT_NEAR(Named("Corner").Position().z, Screen::kCanvasDepth, 1e-3f);
}

TEST_F(LayoutTest, WrittenPositionsSurviveReparentingAndResizing) {
  SpawnCanvas(
      R"("Left": {"RectTransform": {"anchor": "left", "size": 200}, "children": {"Piece": {"RectTransform": {"size": 50}}}},
                 "Right": {"RectTransform": {"anchor": "right", "size": 200}})");
  const Vec3 spot = scene.Get<Screen>().LogicalToWorld({300, 400});
  Named("Piece").SetPosition(spot);
  // A new parent with another anchor and then a new size must both leave the centre where it was
  // written.
  Named("Piece").SetParent(&Named("Right"));
  On<RectTransform>("Piece").SetSize({80, 80});
  EXPECT_THAT(CenterOf("Piece"), IsAt(300, 400));
  scene.Instantiate(Named("Piece"), {.parent = &Named("Left"), .position = spot});
  EXPECT_THAT(CenterOf("Piece(Clone)"), IsAt(300, 400));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndIsCurrentWheneverItIsRead) {
  SpawnCanvas(R"("Row": {"RectTransform": {"anchor": "bottom-left", "size": [500, 100]},
    "HorizontalLayout": {"padding": 10, "spacing": 20}, "children": {
      "A": {"RectTransform": {"size": [100, 40]}},
      "B": {"RectTransform": {"anchor": "stretch", "flex": 1}},
      "Free": {"RectTransform": {"size": 10, "ignoreLayout": true}},
      "C": {"RectTransform": {"size": [60, 40]}}}})");
  // B starts after the padding, A and a gap, 10 + 100 + 20, and ends before C at 500 - 10 - 60 -
  // 20. Free takes no room and stays at the row's centre.
  EXPECT_THAT(AreaOf("B").min, IsAt(130, 10));
  EXPECT_THAT(AreaOf("B").max, IsAt(410, 90));
  EXPECT_THAT(CenterOf("Free"), IsAt(250, 50));
  Named("A").SetActive(false);
  // Without A, B runs from 10 to 410, so its centre is at 210. This reads the position rather than
  // the area, which must be just as current.
  EXPECT_THAT(Named("B").LocalPosition(), IsAt(210, 50));
  Named("C").SetSiblingIndex(0);
  EXPECT_THAT(AreaOf("C").min, IsAt(10, 30));
  Named("C").Destroy();
  // C gives up its place as soon as it is destroyed, without waiting for a frame: 500 less twice
  // the padding is 480.
  EXPECT_THAT(AreaOf("B").Size(), IsAt(480, 80));
}

TEST_F(LayoutTest, NestedColumnsGrowWithWrappedTextAlsoWhenItChangedWhileHidden) {
  SpawnCanvas(R"("Outer": {"extends": "Column", "RectTransform": {"anchor": "top", "size": [400, 0]}, "children": {
    "Inner": {"extends": "Column", "children": {"Words": {"extends": "Paragraph", "Text": {"text": "Short"}}}},
    "Below": {"RectTransform": {"size": 100}}}})");
  const float line = AreaOf("Words").Height();
  // Besides the line there are 100 for the element below and a gap of 16.
  EXPECT_NEAR(AreaOf("Outer").Height(), line + 116, 0.01f);
  Named("Outer").SetActive(false);
  On<Text>("Words").SetText("A sentence that is far too long to stay on one line of so narrow a column");
  // A frame passes while the column is hidden, so the change of text must still be known when it
  // is shown again.
  Frames(1);
  Named("Outer").SetActive(true);
  EXPECT_GT(AreaOf("Words").Height(), line * 2.5f);
  EXPECT_NEAR(AreaOf("Below").max.y, AreaOf("Words").min.y - 16, 0.01f);
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFitAndPlacesNewCells) {
  GameObject& canvas = SpawnCanvas(R"("Grid": {"RectTransform": {"anchor": "top-left", "size": [320, 0], "fit": "Height"},
    "GridLayout": {"cell": 100, "spacing": 10}, "children": {"Cell": {"Image": {}, "repeat": 3}}})");
  // Three cells and two gaps come to exactly 320, so the third column just fits.
  EXPECT_THAT(AreaOf("Grid").Size(), IsAt(320, 100));
  scene.Instantiate(Named("Cell"), &canvas.Child(0));
  // The fourth cell opens a second row, whose lower edge is at 1920 - 100 - 10 - 100, and the grid
  // grows to 210.
  EXPECT_THAT(AreaOf("Cell(Clone)").min, IsAt(0, 1710));
  EXPECT_THAT(AreaOf("Grid").Size(), IsAt(320, 210));
}

TEST_F(LayoutTest, TextOnShowIsTranslatedAndFreeOfTags) {
  assets.files.AddFile("text/tested.json", R"({"Tested": "<b>é</b> <sprite name=\"Gold\"><color=#FF0000>5</color>"})");
  SpawnCanvas(R"("Words": {"Text": {"term": "Tested"}})");
  // The sprite tag leaves nothing behind, and the colour tag only what it encloses.
  EXPECT_THAT(ShownTexts(), testing::ElementsAre("é 5"));
}

TEST_F(LayoutTest, AuthoringMistakesAreReported) {
  for (const char* json : {R"({"at": [1, 2, 0], "RectTransform": {}})", R"({"RectTransform": {"anchor": "middle"}})",
                           R"({"extends": "Row", "children": {"Flat": {"extends": "Label"}}})",
                           R"({"Text": {"font": "Unheard"}})", R"({"Text": {"term": "Unheard"}})"}) {
    Spawn(json);
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << json;
  }
}

}  // namespace
}  // namespace engine
