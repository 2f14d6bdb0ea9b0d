/*
 * Feeds presses, moves and releases to the input system and compares the gestures that reach a
 * recording receiver with an expected sequence. The fixture makes the recorder the current
 * receiver, and InputManager decides through that receiver and its input type whether gestures are
 * passed on. Timing matters as much as movement, since the same press can end as a tap, a hold, a
 * drag or a swipe.
 */
#include "game/interface/input/InputController.h"
#include "game/interface/input/InputManager.h"
#include "support/InterfaceFixture.h"

namespace grimvale {
namespace {

/// Writes down the gestures, each run of frames once.
struct Recorder : Component, IControllable {
  void MouseDown(float) override { Note("Down"); }
  // Added without the check in Note, so a second hold start would show up in the text.
  void HoldStart() override { heard += " HoldStart"; }
  void Holding() override { holdingFrames++; }
  void MouseStill() override { Note("Still"); }
  void MouseUp() override { Note("Up"); }
  void MouseFree() override { Note("Free"); }
  void Tap() override { Note("Tap"); }
  void DragStart(Vec3) override { Note("DragStart"); }
  void Dragging(Vec3 direction) override { Note("Dragging"), drag = direction; }
  void DragEnd(Vec3) override { Note("DragEnd"); }
  void Swipe(Vec3 direction) override { Note("Swipe"), swipe = direction; }
  void Note(const std::string& gesture) {
    // A gesture reported over many frames is written once, until another one comes between. The
    // texts therefore show order, not how long something lasted.
    if (!heard.ends_with(gesture)) heard += (heard.empty() ? "" : " ") + gesture;
  }

  std::string heard;
  int holdingFrames = 0;
  Vec3 drag{0.f}, swipe{0.f};
};

class GestureTest : public InterfaceFixture {
 protected:
  GestureTest() {
    // The half second passes before the recorder becomes the receiver, so no idle frames get into
    // its text.
    RunFor(0.5f);
    InputManager::instance->SetIControllable(&hero.Object());
  }

  static constexpr Vec2 kThumb{400, 500};
  // Member initialisers run before the constructor body, so the object exists when it is handed to
  // the InputManager.
  Recorder& hero = scene.CreateObject("Hero").AddComponent<Recorder>();
};

TEST_F(GestureTest, AQuickStillPressIsATap) {
  Press(kThumb);
  Release();
  Frames(1);
  EXPECT_EQ(hero.heard, "Down Still Tap Up Free");
}

TEST_F(GestureTest, AHoldBecomesADragTurnedByTheCameraAndNeverAHoldAgain) {
  On<InputController>("Joystick").m_camera = &Spawn(R"({"turn": 90})");
  Press(kThumb);
  RunFor(0.5f);
  // Holding begins only partway through the half second, so fewer frames are counted than were
  // run.
  EXPECT_NEAR(hero.holdingFrames, 11, 1);
  MoveBy({0, 400});
  // With the camera turned by 90, an upward drag on the screen points along world x, at length 1.
  EXPECT_LT(Distance(hero.drag, Vec3(1, 0, 0)), 1e-4f);
  // Counting starts afresh once the drag has begun. The finger then returns to where it started
  // and rests there, which still must not count as holding.
  hero.holdingFrames = 0;
  MoveBy({0, -400});
  RunFor(0.5f);
  Release();
  EXPECT_EQ(hero.holdingFrames, 0);
  EXPECT_THAT(hero.heard, testing::StartsWith("Down Still HoldStart Still DragStart Dragging Still DragEnd Up"));
}

TEST_F(GestureTest, AQuickDragIsASwipeAfterWhichTheFingerIsNotFreeForAMoment) {
  Press(kThumb);
  MoveBy({200, 0});
  Release();
  RunFor(0.25f);
  // A still frame between the move and the release may or may not be reported. Free has to be
  // absent a quarter of a second after the release, and comes within the next tenth.
  EXPECT_THAT(hero.heard, testing::MatchesRegex("Down Still DragStart Dragging (Still )?DragEnd Swipe Up"));
  EXPECT_THAT(hero.swipe, IsAt(200, 0));
  RunFor(0.1f);
  EXPECT_THAT(hero.heard, testing::EndsWith("Up Free"));
}

TEST_F(GestureTest, PausedTimeMakesNoHold) {
  scene.time.scale = 0;
  Press(kThumb);
  RunFor(1);
  Release();
  // A full second of real time is still a tap, because holds are measured in game time. No frame
  // is run after the release, so Free is not yet heard.
  EXPECT_EQ(hero.heard, "Down Still Tap Up");
}

TEST_F(GestureTest, ButtonsAndOtherInputTypesKeepPressesAway) {
  Place(R"({"children": {"Bag": {"extends": "Button"}}})");
  Click("Bag");
  InputManager::instance->inputType = InputType::Joystick;
  Press(kThumb);
  Release();
  // The one word comes from the idle frames around the click on Bag. Neither the press on the
  // button nor the one made under the Joystick type adds a Down.
  EXPECT_EQ(hero.heard, "Free");
}

TEST_F(GestureTest, AFingerLiftedBetweenTwoReceiversIsNoticed) {
  Press(kThumb);
  // Nobody receives input when the finger lifts, so the release must be caught up on when the hero
  // is set again. Otherwise he would stay pressed.
  InputManager::instance->SetIControllable(nullptr);
  Release();
  InputManager::instance->SetIControllable(&hero.Object());
  Frames(2);
  EXPECT_THAT(hero.heard, testing::EndsWith("Up Free"));
}

}  // namespace
}  // namespace grimvale
