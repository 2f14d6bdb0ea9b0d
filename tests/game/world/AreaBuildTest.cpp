/*
 * Builds areas from table rows added by the tests and checks them in a running world: paths the
 * hero can walk, spawning and waking of enemies, the light, and what remains after going home. The
 * fixture adds two areas, Dense and Sparse, that differ in monster density, light radius and exit,
 * so that tests can compare them. Tests about hand-placed content add rows of their own.
 */
#include <set>

#include "engine/ui/Text.h"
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
    // Dense names Sparse both as its dungeon and as its next area. Sparse names no next area, and
    // the first test expects the ComingSoon object there.
    tables.AddRows<AreaData>(R"([
      {"ID": 9001, "Key": "Dense", "Theme": "Forest", "MonsterDensity": 100, "AreaLevel": 10, "HaveWaypoint": true, "LightRadius": 30,
       "StartPointPrefabPath": "StartPoint", "DungeonEntrances": "Sparse", "NextAreaData": "Sparse",
       "EndPointType": "Exit", "EndPointPrefabPath": "ExitPoint"},
      {"ID": 9002, "Key": "Sparse", "Theme": "Forest", "LightRadius": 14, "StartPointPrefabPath": "StartPoint",
       "DungeonEntrancePrefabPath": "TestEntrance"}])");
    tables.AddRows<EnemyGroupData>(R"json([{"Key": "Test", "EnemyGroup": "Goblin(1)", "Areas": "Dense", "MaxBioMass": 25}])json");
  }

  static bool CanWalkTo(Vec3 goal) {
    // A goal without a path is told by a length that is not finite.
    return std::isfinite(NavmeshUltility::GetNavmeshPathLength(*HeroPlayer::instance->GetAgent(), goal));
  }
  std::multiset<std::string> ObjectPaths() const {
    std::multiset<std::string> paths;
    // Adds one path per component, not per object, so a component left behind on a surviving
    // object changes the count too. Inactive objects are included.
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
    // The exchange returns the previous layout and stores the new one. On the first visit the
    // previous one is empty, so this also proves that the area has points of interest.
    EXPECT_NE(std::exchange(lastLayout, layout), layout);
    EXPECT_TRUE(CanWalkTo(Places().exitPoint->Position()));
    EXPECT_TRUE(CanWalkTo(Places().CachedWaypoint->Position()));
    EXPECT_TRUE(CanWalkTo(scene.FindComponent<DungeonEntrance>()->Position()));
  }
  // Copied before Sparse is entered, because the total is then that of the new area.
  const int dense = levels.totalAreaCompletion;
  EXPECT_EQ(dense, std::ssize(scene.FindComponents<EnemySpawnPoint>()));
  Enter("Sparse");
  EXPECT_LT(levels.totalAreaCompletion, dense);
  EXPECT_TRUE(scene.FindObject("ComingSoon(Clone)"));
}

TEST_F(AreaBuild, TheLightAroundTheHeroHasEachAreasRadius) {
  const auto& children = levels.Object().Children();
  // Looked up once, so the same light has to serve both areas.
  const GameObject& light = **std::ranges::find(children, "Light", &GameObject::name);
  for (const auto& [area, radius] : {std::pair("Dense", 30.f), {"Sparse", 14.f}}) {
    Enter(area);
    // The row of Sparse names no exit, hence the fixed place to stand.
    StandAt(Places().exitPoint ? Places().exitPoint->Position() : Vec3(3, 0, 4));
    EXPECT_EQ(light.LocalScale(), Vec3(radius)) << area;
    EXPECT_LT(Distance(light.Position(), HeroPlayer::instance->Position()), 0.01f);
  }
}

TEST_F(AreaBuild, AnAmbushSpringsOnceAtTheTiersLevel) {
  levels.SetTier(2);
  Enter("Dense");
  const Ref<EnemySpawnPoint_RandomDungeon> point = scene.FindComponents<EnemySpawnPoint_RandomDungeon>().back();
  point->isAmbushPoint = true;
  StandAt(point->Position());
  ASSERT_FALSE(point->enemies.empty());
  // The area's row says level 10; at tier 2 the enemy has 90 instead.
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
  // Each build gets 0 to 5 frames before the next one, or the return home, abandons it, so builds
  // are cut off at six different moments.
  for (int frames = 0; frames < 6; frames++) {
    levels.BuildArea(*FindRow<AreaData>("Dense"), true);
    Frames(frames);
  }
  levels.ReturnToHome();
  RunFor(3);
  EXPECT_EQ(Player().CurrentLocation, "Home_0");
  const std::multiset<std::string> after = ObjectPaths();
  // A leftover path that was not there before has a count of 0 in atHome, so it fails here by
  // name.
  for (const std::string& path : after) EXPECT_EQ(after.count(path), atHome.count(path)) << path;
}

TEST_F(AreaBuild, AHandPlacedGroupAppearsInViewOvershootsItsBudgetAndWakesNearTheHero) {
  tables.AddRows<EnemyGroupData>(R"json([{"Key": "Few", "EnemyGroup": "Goblin(1)", "Areas": "Home_0", "MaxBioMass": 72}])json");
  StandAt({0, 0, -5}, 2);
  EnemySpawnPoint& point = *Spawn(R"({"EnemySpawnPoint": {}})", {.position = Vec3(18, 0, -5)}).GetComponent<EnemySpawnPoint>();
  Frames(3);
  EXPECT_FALSE(point.spawned) << "it is near enough, but off the screen";

  point.Object().Destroy();
  // This point is 10.5 from the hero and in view. Its enemies appear but stay untouchable and
  // unaware until the hero moves to 9.5 from it.
  const auto& seen = *Spawn(R"({"EnemySpawnPoint": {}})", {.position = Vec3(0, 0, 5.5f)}).GetComponent<EnemySpawnPoint>();
  Frames(3);
  // Goblins are added until the budget of 72 is used up, and the third one goes past it.
  ASSERT_EQ(seen.enemies.size(), 3u);
  EXPECT_TRUE(seen.enemies[0]->IsUntouchable && !seen.enemies[0]->isAlerted);
  EXPECT_TRUE(std::ranges::count(scene.FindComponents<Text>(), "1 / 0", &Text::GetText));
  StandAt({0, 0, -4});
  for (const Enemy* enemy : seen.enemies) EXPECT_TRUE(enemy->isAlerted && !enemy->IsUntouchable);
}

TEST_F(AreaBuild, WithoutAStartOrABossPointTheOriginStandsIn) {
  tables.AddRows<AreaData>(R"([{"ID": 9003, "Key": "Bare", "PrefabPath": "Home_0", "HandCrafted": true, "BossPool": "Goblin"}])");
  Enter("Bare");
  // The order matters as well: the boss point is reported before the start point, with no other
  // error.
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("no boss spawn point"), testing::HasSubstr("no start point")));
  EXPECT_LT(Length(HeroPlayer::instance->Position()), 1);
  EXPECT_EQ(scene.time.scale, 1);
}

}  // namespace
}  // namespace grimvale
