/*
 * Checks that ending a stage runs the Destroyed hooks while GetScene still answers, and that it
 * throws afterwards.
 */
#include "game/services/Stage.h"

#include "support/SceneFixture.h"

namespace grimvale {
namespace {

struct LastWords : Component {
  // Would throw if the stage had already let go of its scene.
  void Destroyed() override { Stage::GetScene().RequestQuit(); }
};

using StageTest = SceneFixture;

TEST_F(StageTest, OutlivesTheLastHooks) {
  {
    const Stage stage(scene);
    scene.CreateObject("Speaker").AddComponent<LastWords>();
  }
  EXPECT_TRUE(scene.IsQuitRequested());
  EXPECT_THROW(Stage::GetScene(), std::logic_error);
}

}  // namespace
}  // namespace grimvale
