/*
 * Builds canvases from JSON and checks what Untidiness reports: nine faults from a crowded screen,
 * and none from a second one whose overlaps are acceptable. The first canvas mixes faulty objects
 * with sound ones, so its exact count also proves that the sound ones are left alone.
 */
#include "common/Tidiness.h"
#include "support/CanvasFixture.h"

namespace grimvale {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class TidinessTest : public CanvasFixture {};

TEST_F(TidinessTest, NamesEachFaultOfAScreen) {
  // Several objects come in pairs that differ in one respect. Fine is 112 high and passes, Small
  // is 80 and does not. Framed and Scrolled are both 60 high in a clip of 30, but List can scroll,
  // so Framed alone is a fault. Cover and Front share a place, yet Panel lies between them and
  // hides Cover, so they do not count as texts over each other.
  SpawnCanvas(R"(
    "Fine": {"RectTransform": {"at": [0, 600], "size": [300, 112]}, "Image": {}, "Button": {}, "children": {
      "Label": {"Text": {"text": "Claim", "size": 34}}}},
    "Small": {"RectTransform": {"at": [0, 300], "size": [300, 80]}, "Image": {}, "Button": {}},
    "Low": {"RectTransform": {"anchor": "bottom", "at": [0, -60], "size": 200}, "Image": {}, "Button": {}},
    "Long": {"RectTransform": {"at": [0, 0], "size": [200, 40]}, "Text": {"text": "Far too many words for this room", "minSize": 23}},
    "Term": {"RectTransform": {"at": [0, -300], "size": [900, 60]}, "Text": {"text": "ADD TRANSLATION AT: Nothing"}},
    "Left": {"RectTransform": {"anchor": "left", "at": [-40, -500], "size": [300, 60]}, "Text": {"text": "Edge", "align": "left"}},
    "First": {"RectTransform": {"at": [0, -700], "size": [400, 60]}, "Text": {"text": "One and"}},
    "Second": {"RectTransform": {"at": [20, -710], "size": [400, 60]}, "Text": {"text": "the other"}},
    "Cover": {"RectTransform": {"at": [0, -900], "size": [400, 60]}, "Text": {"text": "Hidden"}},
    "Panel": {"RectTransform": {"at": [0, -900], "size": [600, 200]}, "Image": {}},
    "Front": {"RectTransform": {"at": [0, -900], "size": [400, 60]}, "Text": {"text": "In front"}},
    "Frame": {"RectTransform": {"at": [0, 800], "size": [300, 30], "clip": true}, "children": {
      "Framed": {"RectTransform": {"size": [300, 60]}, "Text": {"text": "Framed"}}}},
    "List": {"RectTransform": {"at": [0, -800], "size": [300, 30], "clip": true}, "ScrollView": {"content": "Content"},
      "children": {"Content": {"RectTransform": {"size": [300, 60]}, "Text": {"text": "Scrolled"}}}},
    "Print": {"RectTransform": {"at": [0, 450], "size": [400, 40]}, "Text": {"text": "Fine print", "size": 18}},
    "Squeezed": {"RectTransform": {"at": [0, 150], "size": [120, 40]}, "Text": {"text": "Shrunk to fit", "size": 30, "minSize": 15}}
  )");
  const std::vector<std::string> faults = Untidiness(scene);
  // A wrong count stops the test here, which keeps the indexes below in range. Faults follow the
  // order of the canvas, except that the overlap of First and Second comes last.
  ASSERT_EQ(faults.size(), 9u) << testing::PrintToString(faults);
  EXPECT_THAT(faults[0], HasSubstr("a button of 300 x 80, too small for a thumb: Test1(Clone)/Small"));
  EXPECT_THAT(faults[1], HasSubstr("a button cut by the screen's edge: Test1(Clone)/Low"));
  EXPECT_THAT(faults[2], HasSubstr("a text that runs over its room: Test1(Clone)/Long"));
  EXPECT_THAT(faults[3], HasSubstr("an untranslated term: Test1(Clone)/Term"));
  EXPECT_THAT(faults[4], HasSubstr("a text cut by the screen's edge: Test1(Clone)/Left \"Edge\""));
  // A fault names the object and its direct parent, so the canvas is absent from this path.
  EXPECT_THAT(faults[5], HasSubstr("a text cut by its frame: Frame/Framed \"Framed\""));
  EXPECT_THAT(faults[6], HasSubstr("a text of 18, smaller than the least (23): Test1(Clone)/Print"));
  // Squeezed asks for 30 and may shrink to 15. The size it ends at is not part of the expectation.
  EXPECT_THAT(faults[7], HasSubstr("smaller than the least (23): Test1(Clone)/Squeezed"));
  EXPECT_THAT(faults[8],
              HasSubstr("texts over each other: Test1(Clone)/First \"One and\" and Test1(Clone)/Second \"the other\""));
}

TEST_F(TidinessTest, LetsAButtonBeCoveredAndAFaintMarkLieBehind) {
  // Small would be too small for a thumb, but Blocker covers it and takes the pointer. Mark has
  // size 18 and shares its place with Word, but its alpha of 40 in hex is about a quarter.
  SpawnCanvas(R"(
    "Small": {"RectTransform": {"size": [80, 80]}, "Image": {}, "Button": {}},
    "Blocker": {"Image": {"color": "#00000080", "takesPointer": true}},
    "Mark": {"RectTransform": {"at": [0, 500], "size": [400, 60]}, "Text": {"text": "910a2dec", "size": 18, "color": "#FFFFFF40"}},
    "Word": {"RectTransform": {"at": [0, 500], "size": [400, 60]}, "Text": {"text": "Readable"}}
  )");
  EXPECT_THAT(Untidiness(scene), IsEmpty());
}

}  // namespace
}  // namespace grimvale
