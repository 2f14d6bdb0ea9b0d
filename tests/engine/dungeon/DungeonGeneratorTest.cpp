/*
 * Builds whole levels in a scene and checks that they can be walked, that placement rules are
 * obeyed and that hand-built levels appear on their own. A generator on a spawned object turns a
 * theme and a seed into a level under a container, and the layout it reports is compared with the
 * objects placed. Navigation is baked from the built scene before any path is asked for.
 */
#include "engine/dungeon/DungeonGenerator.h"

#include "engine/dungeon/BuiltLevel.h"
#include "engine/dungeon/Level.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

/// Passes only what lies up the screen from the start, and lifts it.
class AheadAndLifted : public Component, public SelectionRule, public TransformationRule {
  bool CanSelect(const Socket& socket, const PropPose&, const LevelLayout&, Random&) const override {
    return socket.position.z > 0;
  }
  // The pose it gives is one unit up; the last placement below shows it added to the socket's
  // place and the offset.
  PropPose GetTransform(const Socket&, const LevelLayout&, const PropPose&, Random&) const override { return {kUp}; }
};
REGISTER_CLASS(AheadAndLifted);

using DungeonGeneratorTest = SceneFixture;

TEST_F(DungeonGeneratorTest, EveryShippedThemeGivesADressedLevelThatCanBeCrossed) {
  for (const ContentFile* file : assets.files.Under("themes")) {
    SCOPED_TRACE(file->path);
    GameObject& host = Spawn(R"({"NavMeshSurface": {}, "DungeonGenerator": {"theme": ")" + file->Stem() + R"("}})");
    const Level& level = host.GetComponent<DungeonGenerator>()->Build(host, Rng().Next()).GetLevel();
    EXPECT_GT(level.scenery.props.size(), 1000u);
    host.GetComponent<NavMeshSurface>()->Bake();
    for (const Socket& socket : level.layout.sockets) {
      // Only room centers are goals: each must have a complete path from the origin.
      if (socket.type != SocketType::RoomCenter) continue;
      NavMeshPath path;
      scene.Get<Navigation>().CalculatePath(Vec3(0), socket.position, path);
      EXPECT_EQ(path.status, NavPathStatus::Complete);
    }
    host.Destroy();
    // A frame passes before the next theme is built, so that the levels do not stand in the same
    // place together.
    Frames(1);
  }
}

TEST_F(DungeonGeneratorTest, RulesChooseAndMoveWhatIsPlaced) {
  AddTemplate("Marker", "{}");
  auto& generator = *Spawn(R"({"AheadAndLifted": {}, "DungeonGenerator": {"placements": [
    {"socket": "Start", "spawn": "@Marker", "selectionRule": "."},
    {"socket": "Floor", "spawn": "@Marker", "chance": 0},
    {"socket": "End", "spawn": "@Marker", "offset": [2, 0, 0], "selectionRule": ".", "transformationRule": "."}]}})")
                         .GetComponent<DungeonGenerator>();
  GameObject& container = scene.CreateObject("Container");
  // One spawn remains of three placements: the rule turns the start away, since its z is not above
  // 0, and a chance of 0 leaves out the floor.
  ASSERT_EQ(generator.Build(container, 3).GetLevel().spawns.size(), 1u);
  const Vec3 position = container.FindDescendant("Marker(Clone)")->Position();
  const Room& room = *generator.Layout()->RoomAt(position);
  EXPECT_EQ(room.kind, RoomKind::End);
  // The offset gives 2 along x and the transformation rule 1 along y, both counted from the center
  // of the end room.
  EXPECT_EQ(position, InWorld(LevelLayout::CenterOf(room.center)) + Vec3(2, 1, 0));

  container.DestroyChildren();
  Frames(1);
  // The layout goes with the built level, so the pointer from Layout(), and the room taken from
  // it, must not be used past this point.
  EXPECT_EQ(generator.Layout(), nullptr);
}

TEST_F(DungeonGeneratorTest, AHandBuiltLevelStandsOnceItIsInstantiated) {
  GameObject& home = Spawn(R"({"HandBuiltLevel": {"theme": "Forest", "layout": {"rooms": [{"size": [14, 22]}]}}})");
  const LevelLayout& layout = home.GetComponentInChildren<BuiltLevel>()->GetLevel().layout;
  // A room of 14 by 22 around the origin reaches 7 along x and 11 along z, so z = 10 is inside and
  // x = 10 is not.
  EXPECT_TRUE(layout.RoomAt(Vec3(0, 0, 10)));
  EXPECT_FALSE(layout.RoomAt(Vec3(10, 0, 0)));
}

}  // namespace
}  // namespace engine
