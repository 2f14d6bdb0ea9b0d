/*
 * Steps a single animation layer by hand, without a scene, and checks its current state, pose,
 * events and root motion. ReadController turns JSON into a controller, After passes time,
 * parameters and triggers to the player, and BodyX and Heard read back the result. Events and
 * movement pile up in one output over all steps of a test, so expectations on them cover the whole
 * test. The last tests check masks and the errors for faulty controllers.
 */
#include "engine/animation/LayerPlayer.h"

#include <gmock/gmock.h>

#include "engine/core/Json.h"

namespace engine {
namespace {

// The numbers are chosen for easy sums: a clip without a length lasts one second, event times are
// percentages of it, and Blow moves Body.x in a straight line from 0 to 10, so its value is ten
// times the normalized time.
const Json kBase = Json::Parse(R"({
  "parameters": {"x": 0, "y": 0, "Speed": 1},
  "clips": {
    "Idle": {"loop": true, "Body.x": 0},
    "Run": {"loop": true, "Body.x": 4, "events": "0:Left 50:Right", "move": [0, 0, 3]},
    "Side": {"loop": true, "Body.x": -8},
    "Blow": {"Body.x": "0:0 100:10:Linear", "events": "100:Done"}
  },
  "states": {
    "Default": {"blend": ["x", "y"], "clips": {"Idle": [0, 0], "Run": [0, 1], "Side": [1, 0]}},
    "Attack": {"clip": "Blow", "speed": "Speed", "next": "Default", "fade": 0},
    "Stun": {"clip": "Idle", "on": {"Wake": "Default"}, "fade": 0}
  }})");

AnimatorController ReadController(std::string_view text) {
  const Json json = Json::Parse(text, "Test.json");
  // The text can be looked up under its own name too, which lets a test make a controller extend
  // itself.
  return AnimatorController::Read(json, [&](const std::string& name) {
    return name == "Base" ? &kBase : name == "Test" ? &json : nullptr;
  });
}

struct LayerPlayerTest : testing::Test {
  AnimatorStateInfo After(float seconds) {
    player.Advance(seconds, parameters, triggers, output);
    return player.Current();
  }
  float BodyX() const {
    std::vector<float> pose(controller.bones.size() * kChannelsPerBone);
    player.Pose(pose);
    // Body is the first bone and x its first channel.
    return pose[0];
  }
  std::string Heard() const {
    std::string names;
    for (const AnimationEvent* event : output.events) names += event->operation + " ";
    return names;
  }

  // The controller must stay declared first, because the player and the parameters are initialized
  // from it.
  AnimatorController controller = ReadController(R"({"extends": "Base"})");
  LayerPlayer player{controller, controller.layers[0]};
  std::vector<float> parameters = controller.defaults;
  std::vector<std::string> triggers;
  AnimationOutput output;
};

TEST_F(LayerPlayerTest, PlayRestartsTheCurrentStateOnlyWithAStartTime) {
  player.Play("Attack", {});
  EXPECT_EQ(player.Current().name, "Attack");
  After(0.5f);
  // Without a start time, playing the current state again leaves it at 0.5, and so does the
  // unknown name below.
  player.Play("Attack", {});
  EXPECT_FALSE(player.Play("Unknown", 0.f));
  EXPECT_EQ(player.Current().normalizedTime, 0.5f);
  player.Play("Attack", 0.25f);
  EXPECT_EQ(player.Current().normalizedTime, 0.25f);
}

TEST_F(LayerPlayerTest, AStateIsSeenAtItsEndHoweverLongTheFrame) {
  player.CrossFade("Attack", 0.1f, 0);
  EXPECT_EQ(After(5).name, "Attack");
  // The normalized time runs on past the end: 5 seconds of a one-second clip give 5. The move to
  // Default waits for the next step, so that callers can see Attack finished.
  EXPECT_EQ(player.Current().normalizedTime, 5);
  EXPECT_EQ(After(0.01f).name, "Default");
  // Blow does not loop, so its last event sounds once although the step went far beyond it.
  EXPECT_EQ(Heard(), "Done ");
}

TEST_F(LayerPlayerTest, TheSourceOfAFadeStaysCurrentUnlessItIsTheTarget) {
  player.CrossFade("Attack", 0.5f, 0.25f);
  EXPECT_EQ(After(0.25f).name, "Default");
  EXPECT_TRUE(player.IsInTransition());
  // Attack started at 0.25 and has run to 0.5, where Blow gives 5; halfway through the fade,
  // against 0 from Idle, that makes 2.5.
  EXPECT_EQ(BodyX(), 2.5f);
  EXPECT_EQ(After(0.25f).normalizedTime, 0.75f);
  EXPECT_FALSE(player.IsInTransition());

  // When a state fades into itself, the new run is reported at once, while the pose still starts
  // from the old one at 0.75, hence 7.5.
  player.CrossFade("Attack", 0.5f, 0);
  EXPECT_EQ(player.Current().normalizedTime, 0);
  EXPECT_EQ(BodyX(), 7.5f);
  EXPECT_EQ(After(0.5f).normalizedTime, 0.5f);
  // The old run would have passed its end during this fade, 0.75 + 0.5, yet its Done must not be
  // heard.
  EXPECT_EQ(Heard(), "");
}

TEST_F(LayerPlayerTest, SpeedZeroFreezesAndTriggersAreUsedUp) {
  parameters[2] = 0;
  player.Play("Attack", 0.5f);
  // Attack has no use for Wake, so the trigger outlasts that step and is taken by Stun, which can
  // leave by nothing else.
  triggers = {"Wake"};
  EXPECT_EQ(After(9).normalizedTime, 0.5f);
  player.Play("Stun", {});
  EXPECT_EQ(After(0.1f).name, "Default");
  EXPECT_TRUE(triggers.empty());
}

TEST_F(LayerPlayerTest, BlendsFollowTheirParameters) {
  // Halfway to Run gives 2, a point beyond Run holds at its 4, and (1, 1) lies evenly between Run
  // and Side: (4 - 8) / 2 = -2.
  const std::pair<Vec2, float> cases[] = {{{0, 0}, 0}, {{0, 0.5f}, 2}, {{0, 7}, 4}, {{1, 0}, -8}, {{1, 1}, -2}};
  for (const auto& [point, expected] : cases) {
    parameters = {point.x, point.y, 1};
    // Parameters reach the player through Advance, so a step must come before the pose is read.
    After(0.2f);
    EXPECT_FLOAT_EQ(BodyX(), expected) << point.x << ", " << point.y;
  }
}

TEST_F(LayerPlayerTest, LoopsRepeatTheirEventsAndRootMotion) {
  parameters[1] = 1;
  // The steps add up to 2.25 loops: Left falls at 0, 1 and 2, Right at 0.5 and 1.5, and the move
  // is 2.25 × 3 = 6.75. The empty first step must not sound Left twice.
  for (const float seconds : {0.f, 0.5f, 0.5f, 1.25f}) After(seconds);
  EXPECT_EQ(Heard(), "Left Right Left Right Left ");
  EXPECT_EQ(output.move.z, 6.75f);
}

TEST(AnimatorControllerTest, ALayerOverridesOnlyWhatItKeysWithinItsMask) {
  const AnimatorController controller = ReadController(R"({"extends": "Base",
    "clips": {"Wave": {"like": "Run", "Arm.x": 7}},
    "layers": {"Upper": {"mask": ["Arm"], "states": {"Wave": {"clip": "Wave"}}}}})");
  // Filled with ones, the pose shows what the layer leaves alone: Body, which Wave inherits from
  // Run but the mask shuts out, and the arm channel that has no key.
  std::vector<float> pose(2 * kChannelsPerBone, 1.f);
  LayerPlayer(controller, controller.layers[1]).Pose(pose);
  EXPECT_EQ(pose[0], 1);
  EXPECT_EQ(pose[kChannelsPerBone], 7);
  EXPECT_EQ(pose[kChannelsPerBone + 1], 1);
}

TEST(AnimatorControllerTest, FaultsNameFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("clips": {"A": {"Body.twist": 1}})", "unknown channel"},
      {R"("clips": {"A": {"lenght": 1}})", "unknown clip field"},
      {R"("clips": {"A": {"length": 0}})", "at least"},
      {R"("clips": {"A": {"Body.x": "50:1 20:0"}})", "out of order"},
      {R"("clips": {"A": {"Body.x": "50:1:Wobbly"}})", "unknown easing"},
      {R"("clips": {"A": {"Body.x": []}})", "needs a key"},
      {R"("clips": {"A": {"like": "A"}})", "like itself"},
      {R"("states": {"A": {"clip": "Nope"}})", "unknown clip"},
      {R"("states": {"A": {"next": "Nope"}})", "unknown state"},
      {R"("states": {"A": {"speed": "Nope"}})", "unknown parameter"},
      {R"("states": {"A": {"blend": ["x"], "clips": {"Idle": [0, 0]}}})", "one number for each"},
  };
  for (const auto& [fields, message] : cases) {
    EXPECT_THAT(
        [&] { ReadController("{\"extends\": \"Base\",\n" + fields + "}"); },
        testing::ThrowsMessage<DataError>(testing::AllOf(testing::HasSubstr("Test.json:2"), testing::HasSubstr(message))));
  }
  // A controller that extends itself must be refused, not followed round for ever.
  EXPECT_THROW(ReadController(R"({"extends": "Test"})"), DataError);
}

}  // namespace
}  // namespace engine
