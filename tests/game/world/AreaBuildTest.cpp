#include <set>

#include "game/characters/enemies/Enemy.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/data/tables/EnemyGroupData.h"
#include "game/world/levels/Markers.h"
#include "game/world/props/DungeonEntrance.h"
#include "game/world/spawning/EnemySpawnPoint_RandomDungeon.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

class AreaBuild : public WorldFixture {
 protected:
  AreaBuild() {
    AddTemplate("TestEntrance", R"({"DungeonEntrance": {}})");
    tables.AddRows<AreaData>(R"([
      {"ID": 9001, "Key": "Dense", "Theme": "Forest", "MonsterDensity": 100, "AreaLevel": 10, "HaveWaypoint": true,
       "StartPointPrefabPath": "StartPoint", "DungeonEntrances": "Sparse", "NextAreaData": "Sparse",
       "EndPointType": "Exit", "EndPointPrefabPath": "ExitPoint"},
      {"ID": 9002, "Key": "Sparse", "Theme": "Forest", "StartPointPrefabPath": "StartPoint",
       "DungeonEntrancePrefabPath": "TestEntrance"}])");
    tables.AddRows<EnemyGroupData>(R"json([{"Key": "Test", "EnemyGroup": "Goblin(1)", "Areas": "Dense", "MaxBioMass": 25}])json");
  }

  static bool CanWalkTo(Vec3 goal) {
    return std::isfinite(NavmeshUltility::GetNavmeshPathLength(*HeroPlayer::instance->GetAgent(), goal));
  }
  std::multiset<std::string> ObjectPaths() const {
    std::multiset<std::string> paths;
    for (const Component* part : scene.FindComponents<Component>(Inactive::Include)) paths.insert(part->Object().PathName());
    return paths;
  }
};

TEST_F(AreaBuild, EachVisitIsANewConnectedLayout) {
  std::vector<Vec3> lastLayout;
  for (int visit = 0; visit < 2; visit++) {
    Enter("Dense");
    std::vector<Vec3> layout;
    for (const auto& point : Places().majorPointOfInterests) layout.push_back(point->Position());
    EXPECT_NE(std::exchange(lastLayout, layout), layout);
    EXPECT_TRUE(CanWalkTo(Places().exitPoint->Position()));
    EXPECT_TRUE(CanWalkTo(Places().CachedWaypoint->Position()));
    EXPECT_TRUE(CanWalkTo(scene.FindComponent<DungeonEntrance>()->Position()));
  }
  const int dense = levels.totalAreaCompletion;
  EXPECT_EQ(dense, std::ssize(scene.FindComponents<EnemySpawnPoint>()));
  Enter("Sparse");
  EXPECT_LT(levels.totalAreaCompletion, dense);
  EXPECT_TRUE(scene.FindObject("ComingSoon(Clone)"));
}

TEST_F(AreaBuild, AnAmbushSpringsOnceAtTheTiersLevel) {
  levels.SetTier(2);
  Enter("Dense");
  const Ref<EnemySpawnPoint_RandomDungeon> point = scene.FindComponents<EnemySpawnPoint_RandomDungeon>().back();
  point->isAmbushPoint = true;
  StandAt(point->Position());
  ASSERT_FALSE(point->enemies.empty());
  EXPECT_EQ(point->enemies[0]->level, 90);
  EXPECT_TRUE(point->enemies[0]->isAlerted);
  EXPECT_GT(Player().AreaCompletion, 0);
  EXPECT_EQ(std::ranges::count(point->Object().Children(), "AmbushSmoke(Clone)", &GameObject::name), 1);
}

TEST_F(AreaBuild, NothingOutlivesALevelOrAnAbandonedBuild) {
  // The newest dungeon generator is kept, so there must have been one.
  Enter("Dense");
  levels.ReturnToHome();
  RunFor(3);
  const std::multiset<std::string> atHome = ObjectPaths();
  Enter("Dense");
  StandAt(scene.FindComponent<EnemySpawnPoint>()->Position(), 0.3f);
  for (int frames = 0; frames < 6; frames++) {
    levels.BuildArea(*FindRow<AreaData>("Dense"), true);
    Frames(frames);
  }
  levels.ReturnToHome();
  RunFor(3);
  EXPECT_EQ(Player().CurrentLocation, "Home_0");
  const std::multiset<std::string> after = ObjectPaths();
  for (const std::string& path : after) EXPECT_EQ(after.count(path), atHome.count(path)) << path;
}

}  // namespace
}  // namespace grimvale
