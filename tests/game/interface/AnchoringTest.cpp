/*
 * Pins interface elements to world points and checks where they land, then checks the words,
 * colours, motion and pooling of combat numbers. Each test spawns objects from JSON, runs frames
 * so that the elements get placed, and reads positions back in logical units. A world point (x, y)
 * falls at (540 + 100x, 960 + 100y) on the 1080 by 1920 canvas, and local positions count from its
 * centre. Expected positions follow from that, unless an element is clamped or pushed aside.
 */
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/hud/CombatMessage.h"
#include "game/combat/pool/PoolingSystem.h"
#include "support/InterfaceFixture.h"

namespace grimvale {
namespace {

/// A camera looks along z at the origin, and shows a world unit as 100 logical ones.
class AnchoringTest : public InterfaceFixture {
 protected:
  AnchoringTest() {
    // The size is half the height in view, so 19.2 world units fill 1920 logical ones, which gives
    // the 100 to 1 scale.
    Spawn(R"({"at": [0, 0, -20], "Camera": {"orthographicSize": 9.6}})");
    Spawn(R"({"PoolingSystem": {}})");
  }
  CombatMessage& TakeNumber() {
    return *PoolingSystem::instance->GetObjectFromPool(*assets.FindTemplate("CombatMessage"), false)
                .GetComponent<CombatMessage>();
  }
};

TEST_F(AnchoringTest, AnElementLeavesItsOwnerForItsLayerAndFollowsTargetOrPoint) {
  GameObject& owner = Spawn(R"({"at": [1, 0, 0], "turn": 90, "scale": 3, "children": {
    "Bar": {"RectTransform": {"size": [100, 20]}, "ScreenSpaceUIElement": {"target": "..", "m_offset": [0, 2, 0], "uiLayer": 1}}}})");
  Frames(1);
  auto& bar = On<ScreenSpaceUIElement>("Bar");
  EXPECT_EQ(bar.Object().Parent(), &Named("Layer2"));
  // The target at x 1 plus the offset of 2 upwards puts the centre at (640, 1160), and half the
  // size comes off for the corner. The owner's turn and scale must not reach the offset or the
  // size.
  EXPECT_THAT(AreaOf("Bar").min, IsAt(590, 1150));
  // A fixed point takes the place of the target, but the offset still applies: (-3, 0) becomes
  // (-3, 2), hence (240, 1160).
  bar.SetTrackingPosition({-3, 0, 0});
  Frames(1);
  EXPECT_THAT(CenterOf("Bar"), IsAt(240, 1160));
  bar.SetTarget(&owner);
  Frames(1);
  // Once its target is gone the element keeps its last place. Falling back to the earlier fixed
  // point would show as x 240.
  owner.Destroy();
  Frames(2);
  EXPECT_THAT(CenterOf("Bar"), IsAt(640, 1160));
}

TEST_F(AnchoringTest, AClampedElementMeetsItsTargetInASmallWindowAndStopsNearTheEdge) {
  // Half the usual size in the same proportions, so the logical canvas and the 100 to 1 scale must
  // stay as they were.
  scene.Get<Screen>().SetWindowSize({540, 960});
  GameObject& goal = Spawn(
      R"({"at": [2, 1, 0], "children": {"Pointer": {"RectTransform": {}, "ClampedScreenSpaceUIElement": {"target": ".."}}}})");
  Frames(1);
  EXPECT_THAT(Named("Pointer").LocalPosition(), IsAt(200, 100));
  goal.SetPosition({50, -50, 0});
  Frames(1);
  // Unclamped this would be (5000, -5000). Each axis stops at 70 percent of half the canvas: 540 *
  // 0.7 = 378 and 960 * 0.7 = 672.
  EXPECT_THAT(Named("Pointer").LocalPosition(), IsAt(378, -672));
}

TEST_F(AnchoringTest, AButtonOverTheWorldThatMeetsAColumnOfTheInterfaceStandsBesideItAndTakesPresses) {
  // A column of buttons down the left edge, as in town: x 24 to 140, y 770 to 1570.
  Place(R"({"RectTransform": {"anchor": "top-left", "pivot": [0, 1], "at": [24, -350], "size": [116, 800]}, "Image": {}})");
  // The anchor puts the centre at (280, 1160), so the 440 wide button would span x 60 to 500 and
  // cover the column up to x 140.
  Spawn(R"({"at": [-2.6, 2, 0], "children": {"Open": {"RectTransform": {"size": [440, 140]}, "Image": {}, "Button": {},
    "ScreenSpaceUIElement": {"target": "..", "uiLayer": 2}}}})");
  // Each physics step puts it back over its anchor, and each frame it stands beside the column again.
  for (int frame = 0; frame < 4; frame++) {
    Frames(1);
    // As drawing the frame does.
    scene.Get<CanvasSystem>().ListShown();
    // The left edge moves to 148, which is 8 past the column, and half the width is added to get
    // the centre. The height stays that of the anchor.
    EXPECT_THAT(CenterOf("Open"), IsAt(148 + 220, 1160)) << frame;
    EXPECT_EQ(input.PressTargetAt(CenterOf("Open")), &Named("Open")) << frame;
  }
}

TEST_F(AnchoringTest, AMissingLayerIsAnError) {
  Spawn(R"({"ScreenSpaceUIElement": {"uiLayer": 7}})");
  Frames(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("You need to add layer in screenspace UI references"));
}

TEST_F(AnchoringTest, ANumberTellsHowTheHitWent) {
  // The colour of a plain critical hit is not set here, so the first case below expects the one
  // that CombatMessage brings along.
  AddTemplate("Coloured", R"({"extends": "CombatMessage", "CombatMessage": {"normalDamageColor": "#000001",
    "dodgeMessageColor": "#000002", "maxImpactColor": "#000003", "crushingBlowColor": "#000004"}})");
  auto& number = *scene.Instantiate("Coloured").GetComponent<CombatMessage>();
  // Several flags can be set at once: a crushing blow wins over a maximum impact, which wins over
  // a critical hit. One number is bound to each case in turn, so the scale of 2 has to fall back
  // to 1 for the ordinary hit that follows a critical one.
  const std::tuple<AttackMessage, const char*, Color, float> cases[] = {
      {{.damage = 1500, .isCritical = true}, "1.50K", {1, 0.92156863f, 0.015686275f, 1}, 2},
      {{.damage = 999}, "999", Color::Hex(1), 1},
      {{.damage = 5, .isDodge = true}, "Dodge", Color::Hex(2), 1},
      {{.damage = 2000, .isCritical = true, .isMaxImpact = true}, "2K", Color::Hex(3), 2},
      {{.damage = 7, .isCritical = true, .isCrushingBlow = true, .isMaxImpact = true}, "7", Color::Hex(4), 2}};
  for (const auto& [hit, words, color, scale] : cases) {
    number.Bind(hit);
    EXPECT_EQ(On<Text>("Number").GetText(), words);
    EXPECT_EQ(On<Text>("Number").color, color) << words;
    EXPECT_EQ(Named("Number").LocalScale().x, scale) << words;
  }
}

TEST_F(AnchoringTest, ANumberJumpsOnGameTimeAndReturnsToThePoolOnItsLayer) {
  CombatMessage& number = TakeNumber();
  // The number is prepared while inactive, so what is bound and started here has to survive the
  // activation.
  number.Object().SetActive(false);
  number.SetOffset({0, 1, 0});
  number.Bind({.damage = 12, .defenderPosition = {2, 0, 0}});
  number.PlayAnimation();
  number.Object().SetActive(true);
  RunFor(0.4f);
  EXPECT_THAT(number.Object().LocalPosition(), IsAt(200, 200));
  // The parent sits 200 above the centre, at 1160, and the jump has carried the number itself
  // about 100 higher.
  EXPECT_NEAR(CenterOf("Number").y, 1260, 20);
  scene.time.scale = 0;
  RunFor(1);
  // A second of real time passes at scale 0, so the number is still in use and the pool must hand
  // out another one.
  EXPECT_NE(&TakeNumber(), &number);
  scene.time.scale = 1;
  RunFor(0.35f);
  // After 0.75 seconds of game time the number is back in the pool and is handed out again.
  EXPECT_EQ(&TakeNumber(), &number);
  EXPECT_EQ(number.Object().Parent(), &Named("Layer3"));
}

}  // namespace
}  // namespace grimvale
