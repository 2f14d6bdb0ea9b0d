/*
 * Drives the small interface widgets with presses, drags and elapsed time, and checks what they
 * show and do. Each test puts its widget into the scene under the name Widget, mostly by extending
 * a template, and then finds it or its children by name. Game time stands still for the whole
 * fixture, so a widget that used it would never get on. Objects that destroy themselves are held
 * through Ref, which turns false when they are gone.
 */
#include "engine/platform/Desktop.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/widgets/CardProgressBar.h"
#include "game/interface/widgets/CoinBurstController.h"
#include "game/interface/widgets/PressAndHoldButton.h"
#include "game/interface/widgets/RepeatingButton.h"
#include "game/interface/widgets/ScreenshotBanner.h"
#include "support/InterfaceFixture.h"

namespace grimvale {
namespace {

using testing::Contains;

struct CountingHoldButton : PressAndHoldButton {
  // Counts the actions in place of a real effect, so repeats can be seen.
  void DoAction() override { actions++; }
  int actions = 0;
};
// Registration lets the JSON below name this class as a component.
REGISTER_CLASS(CountingHoldButton);

/// The game is paused throughout, since every widget runs on real time.
class WidgetsTest : public InterfaceFixture, public Tracked {
 protected:
  WidgetsTest() { scene.time.scale = 0; }
  void PlaceWidget(const std::string& json) { Place(R"({"children": {"Widget": )" + json + "}}"); }
};

TEST_F(WidgetsTest, CoinsBurstFromTheGivenPlaceFlyToTheirCounterAndGo) {
  GameObject& bursts = Named("CoinBursts");
  // The container may already have children of its own, so coins are counted from here.
  const int before = bursts.ChildCount();
  PlaceWidget(R"({"RectTransform": {"at": [-200, -500]}})");
  CoinBurstController::Instance->PlayCoinBurst(ItemType::Potion, Named("Widget").Position(), 30, 300);
  CoinBurstController::Instance->PlayCoinBurst(ItemType::Gold, Named("Widget").Position(), 30, 300);
  // Only the gold burst adds coins. The potion has none to send, so its call must leave the count
  // alone.
  EXPECT_EQ(bursts.ChildCount(), before + 30);
  const Ref<RectTransform> coin = &On<RectTransform>("GoldIcon(Clone)");
  Vec2 lastSeen = coin->ScreenRect().Center();
  // The widget's (-200, -500) is measured from the centre at (540, 960).
  EXPECT_THAT(lastSeen, IsAt(340, 460));
  RunFor(0.5f);
  // The coins spread at most 300 from the start, and 1 is allowed for rounding.
  EXPECT_LE(Distance(coin->ScreenRect().Center(), Vec2(340, 460)), 301);
  for (int frame = 0; frame < 31; frame++) {
    // The coin destroys itself on arrival, so its place is noted before each frame and the last
    // note tells where it ended.
    if (coin) lastSeen = coin->ScreenRect().Center();
    Frames(1);
  }
  EXPECT_LT(Distance(lastSeen, CenterOf("GoldGoal")), 300);
  EXPECT_EQ(bursts.ChildCount(), before);
}

TEST_F(WidgetsTest, ARepeatingButtonClicksOnceForATapAndSpeedsUpWhenHeld) {
  PlaceWidget(R"({"extends": "RepeatButton"})");
  int clicks = 0, releases = 0;
  On<Button>("Widget").onClick.Subscribe(this, [&] { clicks++; });
  On<RepeatingButton>("Widget").PointerUpEvents.Subscribe(this, [&] { releases++; });
  Click("Widget");
  // A quick tap clicks once and does not raise PointerUpEvents.
  EXPECT_EQ(std::pair(clicks, releases), std::pair(1, 0));
  Press(CenterOf("Widget"));
  RunFor(0.65f);
  // Holding for 0.65 seconds has added no click yet, but PointerUpEvents has been raised with the
  // finger still down.
  EXPECT_EQ(std::pair(clicks, releases), std::pair(1, 1));
  // Each entry is the number of clicks that arrive together in one step, not a time. Ten steps
  // bring 1 click, the next ten 5, and then 20 at once.
  std::vector<int> intervals, expected(10, 1);
  expected.resize(20, 5);
  expected.resize(22, 20);
  while (intervals.size() < expected.size()) {
    clicks = 0;
    ASSERT_TRUE(RunUntil([&] { return clicks > 0; }, 0.25f));
    intervals.push_back(clicks);
  }
  EXPECT_EQ(intervals, expected);
  clicks = 0;
  // The finger stays down, but the button no longer lies under it, which must end the repeating.
  On<Image>("Widget").SetTakesPointer(false);
  RunFor(1);
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AHoldButtonActsOnlyAfterOneUnbrokenHold) {
  // The counting class stands in for the button's own component, so the template's fill image is
  // still driven.
  PlaceWidget(R"({"extends": "HoldButton", "CountingHoldButton": {"replaces": "PressAndHoldButton"}})");
  // A reference, so later checks read the live count.
  const int& actions = On<CountingHoldButton>("Widget").actions;
  Press(CenterOf("Widget"));
  RunFor(2);
  Release();
  // Letting go early must empty the bar, or the next hold would start with a lead.
  EXPECT_EQ(On<Image>("Fill").FillAmount(), 0);
  Press(CenterOf("Widget"));
  // The button is switched off during a hold and misses the release. Switched on again it must not
  // carry on with that hold, which the 4 idle seconds would reveal.
  Named("Widget").SetActive(false);
  Release();
  Named("Widget").SetActive(true);
  RunFor(4);
  Press(CenterOf("Widget"));
  RunFor(2.9f);
  EXPECT_EQ(actions, 0);
  RunFor(0.2f);
  // The action starts at about three seconds and then repeats, more than once within these two
  // tenths.
  EXPECT_GT(actions, 1);
}

TEST_F(WidgetsTest, ACardBarMarksAnUpgrade) {
  PlaceWidget(R"({"extends": "CardProgressBar"})");
  // A need of 0 counts as full, so no division by zero reaches the fill. 3 of 5 gives 0.6 and no
  // arrow.
  for (const auto& [current, needed, fill] : {std::tuple(3, 5, 0.6f), {5, 5, 1.f}, {0, 0, 1.f}}) {
    On<CardProgressBar>("Widget").SetView(current, needed);
    EXPECT_THAT(ShownTexts(), Contains(fmt::format("{}/{}", current, needed)));
    EXPECT_EQ(On<Image>("Fill").FillAmount(), fill);
    EXPECT_EQ(Named("Arrow").IsActive(), fill == 1);
  }
}

TEST_F(WidgetsTest, ANoticeFadesInStaysAndDestroysItself) {
  const Ref<CanvasGroup> notice = Place(R"({"extends": "FadingNotice"})").GetComponent<CanvasGroup>();
  EXPECT_LT(notice->alpha, 0.1f);
  RunFor(2.9f);
  EXPECT_EQ(notice->alpha, 1);
  RunFor(0.5f);
  // About 3.4 seconds after it appeared the notice is nearly invisible, and by 3.55 it has
  // destroyed itself.
  EXPECT_LT(notice->alpha, 0.1f);
  RunFor(0.15f);
  EXPECT_FALSE(notice);
}

TEST_F(WidgetsTest, ADotPulsesEveryTwoSeconds) {
  PlaceWidget(R"({"extends": "Dot", "NotificationDot": {"minScale": 1, "maxScale": 2}})");
  // The pulse follows the clock's own reading, not the time since the dot appeared, so the test
  // waits for second 1, where the scale peaks.
  RunUntil([&] { return scene.time.UnscaledNow() >= 1; });
  EXPECT_NEAR(Named("Widget").LocalScale().x, 2, 0.02f);
  RunFor(1);
  EXPECT_NEAR(Named("Widget").LocalScale().x, 1, 0.02f);
}

TEST_F(WidgetsTest, AStripShowsItsPagesInOrderHoweverFarItIsDragged) {
  PlaceWidget(R"({"extends": "EndlessStrip", "InfiniteScrollTutorial": {"ItemLists": ["A", "B", "C"]}, "children": {
    "Viewport/Content": {"children": {"A": {"RectTransform": {"size": 480}, "Text": {"text": "A"}},
                                      "B": {"RectTransform": {"size": 480}, "Text": {"text": "B"}},
                                      "C": {"RectTransform": {"size": 480}, "Text": {"text": "C"}}}}}})");
  Press(CenterOf("Widget"));
  MoveBy({-20, 0});
  MoveBy({-10, 0});
  int page = 0;
  // Four pages forward and eight back cross the seam between C and A in both directions. A drag of
  // 500 is a little more than a page of 480, and the surplus must not add up to a skipped page.
  for (const int step : {1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1}) {
    MoveBy({-500 * step, 0});
    // Adding 3 keeps the remainder from going negative: from page 0 one step back gives (0 - 1 +
    // 3) % 3 = 2.
    page = (page + step + 3) % 3;
    // The three letters from the page's place in ABCAB give the order: page 2 reads CAB.
    EXPECT_EQ(fmt::format("{}", fmt::join(ShownTexts(), "")), std::string("ABCAB").substr(page, 3));
  }
}

TEST_F(WidgetsTest, ACopyButtonFillsTheClipboard) {
  PlaceWidget(R"({"extends": "CopyField", "children": {"Label": {"Text": {"text": "a1b2"}}}})");
  Click("Copy");
  EXPECT_EQ(scene.Get<Desktop>().Clipboard(), "a1b2");
  EXPECT_THAT(ShownTexts(), Contains("Copied!"));
}

TEST_F(WidgetsTest, ABannerShowsOneCaptionAtATime) {
  PlaceWidget(R"({"extends": "ScreenshotBanner"})");
  auto& banner = On<ScreenshotBanner>("Widget");
  for (const int index : {0, 1}) banner.SetCaptureIndex(index);
  const ScreenshotLocalizations& caption = banner.GetLocalizations().at(1);
  // An exact match, so the caption chosen first must be hidden again.
  EXPECT_THAT(ShownTexts(), testing::ElementsAre(caption.title, caption.subTitle));
}

TEST_F(WidgetsTest, EveryAnswerEndsTheRatingPromptAndFiveStarsLeadToTheStore) {
  // A bare view is enough, as only its being opened is checked.
  ReplaceTemplate("PauseView", "{}");
  AddTemplate("Prompt", R"({"extends": "RatingView", "RatingView": {"AndroidURL": "https://store.example/grimvale"}})");
  // Five stars has to come last: nothing in the loop closes PauseView again, and the other answers
  // expect it closed and no link opened.
  for (const std::string_view answer : {"CloseButton", "FewerStars", "FiveStars"}) {
    // Clearing the stored mark proves that each answer sets it anew.
    scene.Get<Preferences>().DeleteAll();
    UIController::PopupUI("Prompt", 10, true);
    Frames(1);
    Click(answer);
    EXPECT_EQ(scene.Get<Preferences>().GetInt("RatingView"), 1) << answer;
    EXPECT_FALSE(UIController::IsShowing("Prompt"));
    EXPECT_EQ(UIController::IsShowing("PauseView"), answer == "FiveStars");
    EXPECT_EQ(scene.Get<Desktop>().LastLink(), answer == "FiveStars" ? "https://store.example/grimvale" : "");
  }
}

}  // namespace
}  // namespace grimvale
