/*
 * Opens pop-ups and views through UIController and checks what closes them, what they pause or
 * fade, and how hints, tagged objects and the canvas behave. The controller keeps what it opened
 * in an order that the back key works through, and entries may have been destroyed in the
 * meantime. Pausing stops game time, so fades and hints must run on real time, which RunFor goes
 * on supplying.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/data/saves/CurrencyType.h"
#include "game/interface/canvas/CanvasHelper.h"
#include "game/interface/canvas/UIGradient.h"
#include "game/interface/hints/HintViewManager.h"
#include "support/InterfaceFixture.h"

namespace grimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UIControllerTest : public InterfaceFixture {
 protected:
  UIControllerTest() {
    // The two templates differ in whether they stop game time. Only Pausing names a close button
    // that tests can click.
    AddTemplate("Pausing", R"({"extends": "PopUp", "PopUpView": {"closeButtons": ["CloseButton"]}})");
    AddTemplate("Passing", R"({"extends": "PopUp", "PopUpView": {"pauseGame": false}})");
  }
  float AlphaOf(std::string_view layer) { return On<CanvasGroup>(layer).alpha; }
};

TEST_F(UIControllerTest, AButtonOpensAPausingPopUpOverFadedLayersAndItsCloseButtonUndoesIt) {
  Place(R"({"children": {"Open": {"extends": "Button",
    "PopUpUIHandler": {"button": ".", "popupPath": "Pausing", "index": 10, "fadeOtherUIs": true}}}})",
        5);
  Click("Open");
  RunFor(0.3f);
  EXPECT_TRUE(UIController::IsShowing("Pausing"));
  EXPECT_EQ(scene.time.scale, 0);
  // Layers below the pop-up's index of 10 fade out, while its own layer stays visible.
  EXPECT_THAT((std::array{AlphaOf("Layer0"), AlphaOf("Layer9"), AlphaOf("Layer10")}), ElementsAre(0, 0, 1));
  Click("CloseButton");
  RunFor(0.3f);
  EXPECT_FALSE(UIController::IsShowing("Pausing"));
  EXPECT_EQ(scene.time.scale, 1);
  EXPECT_EQ(AlphaOf("Layer9"), 1);
}

TEST_F(UIControllerTest, BackClosesOneLivingThingAtATimePopUpsFirst) {
  const Ref<GameObject> popup = UIController::PopupUI("Passing", 8);
  GameObject& view = Place(R"({"active": false})");
  // The view is queued twice on purpose: the second call must report an error and add no second
  // entry, or one more press would be needed below.
  UIController::QueueEnablingUI(view);
  UIController::QueueEnablingUI(view);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already contains")));
  EXPECT_EQ(scene.time.scale, 1);
  // This pop-up is destroyed behind the controller's back. The first Escape must pass over the
  // dead entry and close the living pop-up, not be used up by it.
  UIController::PopupUI("Passing", 8)->Destroy();
  Hit(Key::Escape);
  EXPECT_FALSE(popup);
  EXPECT_TRUE(UIController::IsShowing(view.name));
  Hit(Key::Escape);
  // A queued view is switched off, whereas a pop-up is destroyed.
  EXPECT_FALSE(view.IsActive());
  // With nothing left to close, another press must do no harm.
  Hit(Key::Escape);
}

TEST_F(UIControllerTest, TheBackKeyCannotStrandThePlayer) {
  for (const char* name : {"SplashScreen", "GameOverView", "KeyDungeonCompleteView"}) {
    // An empty template is enough, since the controller tells these views by their names.
    ReplaceTemplate(name, "{}");
    UIController::PopupUI(name, 8);
    // A dead entry lies on top of the protected view, so skipping it must not make the key close
    // the view beneath.
    UIController::PopupUI("Passing", 8)->Destroy();
    Hit(Key::Escape);
    EXPECT_TRUE(UIController::IsShowing(name));
    // A direct call still closes the view that the key leaves alone, so game code can get rid of
    // it.
    UIController::PressBack();
    EXPECT_FALSE(UIController::IsShowing(name));
  }
  UIController::PopupUI("Pausing", 12);
  // While the black screen is up, neither the key nor a click on the close button may reach the
  // pop-up.
  UIController::ShowGeneralBlackScreen(true);
  Hit(Key::Escape);
  Click("CloseButton");
  EXPECT_TRUE(UIController::IsShowing("Pausing"));
}

TEST_F(UIControllerTest, ABadLayerOrNoControllerIsAnError) {
  // A layer that does not exist still gives an object, only without a parent. Without a controller
  // the result is null, so callers have to expect both.
  EXPECT_EQ(UIController::PopupUI("Passing", 13)->Parent(), nullptr);
  scene.Clear();
  EXPECT_EQ(UIController::PopupUI("Passing", 8), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Invalid layer index: 13", "UIReferences instance is null."));
}

TEST_F(UIControllerTest, TaggedObjectsHideTogetherAndGoneOnesAreSkipped) {
  GameObject &kept = Place("{}"), &gone = Place("{}");
  for (GameObject* object : {&kept, &gone}) UIController::AddUIToDictionary("Tested", *object);
  gone.Destroy();
  // The frame lets the destruction finish before the tagged list is walked.
  Frames(1);
  UIController::SetUIVisibility("Tested", false);
  EXPECT_FALSE(kept.IsActive());
}

TEST_F(UIControllerTest, HintsAreTranslatedAndRiseAndGoWhilePaused) {
  scene.time.scale = 0;
  HintViewManager::PlayMessage("YOUR_INVENTORY_IS_FULL");
  HintViewManager::PlayMessage("Item is broken.");
  HintViewManager::PlayNotEnoughCurrency(CurrencyType::Gem);
  // A known key is translated, other text is shown as it stands, and the currency message is put
  // together from the currency's name.
  EXPECT_THAT(ShownTexts(), ElementsAre("Your bag is full.", "Item is broken.", "Not enough Gems"));
  const float start = CenterOf("HintMessage(Clone)").y;
  RunFor(1.1f);
  EXPECT_NEAR(CenterOf("HintMessage(Clone)").y, start + 300, 0.1f);
  // The text has faded out by now, but the objects live a little longer and are gone after another
  // half second.
  EXPECT_THAT(ShownTexts(), IsEmpty());
  RunFor(0.5f);
  EXPECT_EQ(Named("Hints").ChildCount(), 0);
}

TEST_F(UIControllerTest, ResizingRefitsTheCanvasAndTheSafeArea) {
  auto& screen = scene.Get<Screen>();
  screen.SetWindowSize({1536, 2048});
  Frames(1);
  // This window is wider than 9 to 16, so the height stays at 1920 and the width grows: 1536 *
  // 1920 / 2048 = 1440.
  EXPECT_THAT(CanvasHelper::CanvasSize(), IsAt(1440, 1920));
  screen.SetWindowSize({540, 1200});
  screen.SetSafeArea({{0, 0}, {540, 1150}});
  Frames(1);
  // This one is taller, so the width stays at 1080. The factor is 2, which makes 1200 into 2400
  // and the safe height of 1150 into 2300.
  EXPECT_THAT(CanvasHelper::CanvasSize(), IsAt(1080, 2400));
  EXPECT_THAT(AreaOf("Layer5").max, IsAt(1080, 2300));
}

TEST_F(UIControllerTest, AGradientTintsItsImageOnlyWhileEnabled) {
  GameObject& tinted = Place(R"({"Image": {}, "UIGradient": {"gradient": ["#FF0000", "#0000FF"]}})");
  EXPECT_EQ(tinted.GetComponent<Image>()->gradient.Evaluate(1), Color::Hex(0x0000FF));
  tinted.GetComponent<UIGradient>()->SetEnabled(false);
  // Disabling has to put plain white back, or the image would keep the tint.
  EXPECT_EQ(tinted.GetComponent<Image>()->gradient.Evaluate(1), kWhite);
}

}  // namespace
}  // namespace grimvale
