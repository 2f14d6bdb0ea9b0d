/*
 * Builds the same one-marker layout twelve times with seed 3 and measures where the scatter rule
 * puts the marker and how far it turns it. Every build must stay within 1 unit on x and z and
 * within 30 degrees, and no two may share a place.
 */
#include <set>

#include "engine/dungeon/DungeonGenerator.h"
#include "engine/dungeon/Level.h"
#include "game/world/generators/PlacementRules.h"
#include "support/SceneFixture.h"

namespace grimvale {
namespace {

using PlacementRulesTest = SceneFixture;

TEST_F(PlacementRulesTest, TheScatterTurnsAndShiftsWithinItsBoundsAndDiffersForOneSeed) {
  AddTemplate("Marker", "{}");
  auto& generator = *Spawn(R"({"TransformRuleScatterWithRandomYRot": {"maxAngle": 30}, "DungeonGenerator": {"placements": [
    {"spawn": "@Marker", "transformationRule": "."}]}})")
                         .GetComponent<DungeonGenerator>();
  GameObject& container = scene.CreateObject("Container");
  std::set<std::pair<float, float>> places;
  float widestTurn = 0;
  for (int build = 0; build < 12; build++) {
    generator.Build(container, 3);
    const GameObject& marker = *container.FindDescendant("Marker(Clone)");
    const Vec3 at = marker.Position();
    const float turn = YawOf(marker.Forward());
    EXPECT_LE(std::abs(at.x), 1);
    EXPECT_LE(std::abs(at.z), 1);
    EXPECT_EQ(at.y, 0);
    EXPECT_LE(std::abs(turn), 30.01f);
    EXPECT_EQ(marker.LocalScale(), Vec3(1));
    places.insert({at.x, at.z});
    widestTurn = std::max(widestTurn, std::abs(turn));
    // The old marker has to be gone before the next build, or FindDescendant could return it
    // instead of the new one.
    container.DestroyChildren();
    Frames(1);
  }
  EXPECT_EQ(places.size(), 12u) << "the seed of the layout does not decide the scatter";
  EXPECT_GT(widestTurn, 10);
}

}  // namespace
}  // namespace grimvale
