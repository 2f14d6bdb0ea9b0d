/*
 * Drives buttons, scroll lists, sliders and text fields through simulated pointer, wheel and key
 * input, and checks what they report and show. A test spawns its controls from JSON, subscribes to
 * their events, acts, and then compares the calls heard or the positions on the canvas. Gestures
 * are split into press, moves and release, because much of the behaviour depends on what happens
 * between them.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "support/CanvasFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasFixture, public Tracked {
 protected:
  void CountClicks(std::string_view name) {
    On<Button>(name).onClick.Subscribe(this, [this] { clicks++; });
  }
  void SpawnList() {
    SpawnCanvas(R"("List": {"extends": "ScrollList", "RectTransform": {"anchor": "center", "size": 600}, "children": {
      "Viewport/Content": {"children": {"Entry": {"extends": "Button", "repeat": 20}}}}})");
    CountClicks("Entry");
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
  SpawnCanvas(R"("Ok": {"extends": "Button"})");
  CountClicks("Ok");
  input.PressPointer(CenterOf("Ok"));
  input.ReleasePointer(CenterOf("Ok"));
  Frames(1);
  EXPECT_EQ(clicks, 1);
  Press(CenterOf("Ok"));
  // The finger leaves the button before it lifts, so this release must not count as a click.
  MoveBy({0, 300});
  Release();
  On<Button>("Ok").SetInteractable(false);
  Click("Ok");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, APressGoesToTheForemostThingThatTakesIt) {
  // The cover comes after the button and so lies over it, and the press is at the centre of the
  // screen. A press passes through a plain image, a group with alpha 0, a canvas of lower order or
  // a disabled one. In the last two cases the cover itself is far from the centre and a huge child
  // reaches it: the child's press goes to the button above it, unless clipping cuts the child off.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"Image": {}})", "Ok"},
      {R"({"Image": {"takesPointer": true}})", "Cover"},
      {R"({"Image": {"takesPointer": true}, "CanvasGroup": {"alpha": 0}})", "Ok"},
      {R"({"Button": {}, "CanvasGroup": {"takesPointer": false}})", "Ok"},
      {R"({"Button": {}, "Canvas": {"order": -1}})", "Ok"},
      {R"({"Button": {}, "Canvas": {"enabled": false}})", "Ok"},
      {R"({"Button": {}, "RectTransform": {"anchor": "top"}, "children": {"Far": {"extends": "Panel", "RectTransform": {"size": 4000}}}})",
       "Cover"},
      {R"({"RectTransform": {"anchor": "top", "size": 9, "clip": true}, "children": {"Far": {"extends": "Panel", "RectTransform": {"size": 4000}}}})",
       "Ok"}};
  for (const auto& [cover, expected] : cases) {
    GameObject& canvas = SpawnCanvas(R"("Ok": {"extends": "Button"}, "Cover": )" + cover);
    EXPECT_EQ(input.PressTargetAt({540, 960}), &Named(expected)) << cover;
    canvas.Destroy();
  }
}

TEST_F(ControlsTest, AButtonMayDestroyItselfOrBeDestroyedUnderTheFinger) {
  SpawnCanvas(
      R"("Second": {"extends": "Button"}, "First": {"extends": "Button", "Button": {"onClick": {"on": ".", "call": "Destroy"}}})");
  CountClicks("Second");
  // First lies over Second, so the next press can reach Second only once First is gone.
  Click("First");
  Press(CenterOf("Second"));
  Named("Second").Destroy();
  // The frame lets the destruction take effect while the finger is still down, so the release
  // finds its target gone.
  Frames(1);
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutClickingAndItGlidesOn) {
  SpawnList();
  Click("Entry");
  const float start = CenterOf("Entry").y;
  Press(CenterOf("Entry"));
  // The finger travels 120 units; the check below lets up to 20 of them pass before the list
  // follows.
  for (int i = 0; i < 6; i++) MoveBy({0, 20});
  Release();
  EXPECT_EQ(clicks, 1);
  const float released = CenterOf("Entry").y;
  EXPECT_GE(released, start + 100);
  RunFor(3);
  EXPECT_GT(CenterOf("Entry").y, released + 100);
  // The glide must end in a velocity of exactly zero, not merely a small one.
  EXPECT_EQ(On<ScrollView>("List").velocity, Vec2(0.f));
}

TEST_F(ControlsTest, AListSpringsBackFromItsEndAndObeysWheelAndBar) {
  SpawnList();
  const ScrollView& list = On<ScrollView>("List");
  const float top = CenterOf("Entry").y;
  Press(CenterOf("Entry"));
  MoveBy({0, -20});
  MoveBy({0, -200});
  // Past its end the list resists: the finger has moved 220 units down, but the entry only about
  // 60.
  EXPECT_NEAR(CenterOf("Entry").y, top - 60, 1);
  Release();
  RunFor(1.5f);
  EXPECT_NEAR(CenterOf("Entry").y, top, 0.01f);
  // The wheel turns much further than the list is long, so the position must stop at 0, its far
  // end.
  input.TurnWheel(-100);
  Frames(1);
  EXPECT_EQ(list.NormalizedPosition().y, 0);
  Click("ScrollBar");
  EXPECT_NEAR(list.NormalizedPosition().y, 0.5f, 0.01f);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndReportsEachChange) {
  SpawnCanvas(R"("Volume": {"extends": "Slider", "Slider": {"maxValue": 10}})");
  std::vector<int> heard;
  On<Slider>("Volume").onValueChanged.Subscribe(this, [&](float value) { heard.push_back(RoundToInt(value)); });
  Press(CenterOf("Volume"));
  MoveBy({500, 0});
  MoveBy({10, 0});
  Release();
  EXPECT_NEAR(CenterOf("Handle").x, AreaOf("Track").max.x, 0.01f);
  On<Slider>("Volume").SetValue(2);
  // The press at the middle gives 5 and the long move stops at 10. The further 10 units change
  // nothing and are not reported, while setting the value from code is.
  EXPECT_THAT(heard, ElementsAre(5, 10, 2));
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWithinItsLimit) {
  SpawnCanvas(R"("Name": {"extends": "TextField", "TextField": {"maxLength": 6}},
    "Secret": {"extends": "TextField", "RectTransform": {"anchor": "top"}, "TextField": {"password": true}})");
  std::vector<std::string> ended;
  On<TextField>("Name").onEndEdit.Subscribe(this, [&](const std::string& text) { ended.push_back(text); });
  Click("Name");
  input.TypeText("aé\nü");
  // The line break is dropped, leaving "aéü". Left and Backspace remove the whole é, though it
  // takes two bytes, and the new text goes in before the ü. At "a<b>xü" the limit of 6 is reached,
  // so y and z are refused.
  Hit(Key::Left);
  Hit(Key::Backspace);
  input.TypeText("<b>xyz");
  Click("Secret");
  input.TypeText("pä");
  Hit(Key::Enter);
  // Enter has ended the edit, so these letters go nowhere and the password still shows two dots.
  input.TypeText("late");
  Frames(1);
  EXPECT_THAT(ended, ElementsAre("a<b>xü"));
  EXPECT_THAT(ShownTexts(), ElementsAre("a<b>xü", "••"));
}

}  // namespace
}  // namespace engine
