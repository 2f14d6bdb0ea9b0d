/*
 * Plays the dungeon modes and checks how each one ends: waves survived, a tower defended, a timed
 * cave, a moving elevator, bosses and gated exits. A test enters an area by its key, lets
 * simulated time run and kills whatever Enemies() finds on the shared actor list. It then reads
 * the outcome from the portal, the wallet, the dropped items, the save or the path to the exit.
 * Wallet and save carry over from one loop pass to the next, so the order of the cases matters.
 */
#include <gtest/gtest.h>

#include "engine/navigation/Navigation.h"
#include "game/characters/enemies/Enemy_AbyssMech.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/interface/UIController.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/world/endgame/EndGameProgress.h"
#include "game/world/hud/DungeonUI.h"
#include "game/world/modes/ElevatorProps.h"
#include "game/world/modes/GameMode_AbyssElevator.h"
#include "game/world/modes/GameMode_CaveOfWonders.h"
#include "game/world/modes/GameMode_TowerDefense.h"
#include "game/world/modes/MapProp_TowerDefense.h"
#include "game/world/props/AreaSwitcher.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

class GameModeTest : public WorldFixture {
 protected:
  static std::vector<GameActor*> Enemies() {
    // This is a copy, so the filter leaves the shared list whole, and kills made while looping
    // over the result cannot upset that loop.
    std::vector<GameActor*> alive = GameActorContainer::AllGameActors;
    std::erase_if(alive, [](const GameActor* actor) { return !actor->IsEnemy() || actor->IsDead; });
    return alive;
  }
  /// Waits for a wave and kills it.
  void BeatWave() {
    // A failed ASSERT leaves only this helper, and the calling test runs on. Enemies that appear
    // after the first sighting are not killed here.
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
    for (GameActor* enemy : Enemies()) enemy->KillGameActor(nullptr);
  }
  /// Replaces the area's mode with a variant of a shipped one.
  void Play(std::string_view variant) {
    GameObject& mode = Spawn(std::string(variant));
    levels.clonedDungeonUI->SetGameMode(&mode);
    mode.Destroy();
  }
  bool PortalIsOpen() { return scene.FindComponent<ReturnHomePortal>(); }
  static int64_t Gold() { return CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->amount; }
};

TEST_F(GameModeTest, SurvivalIsWonWhenTheLastIntervalEndsWithNobodyLeft) {
  Enter("Restless Vigil");
  for (const float interval : {10.f, 12.f}) {
    BeatWave();
    RunFor(interval - 1.5f);
  }
  BeatWave();
  // Killing everybody is not enough: 9 s after the last kill the portal is still shut, and by 11 s
  // it has to be open.
  RunFor(9);
  EXPECT_FALSE(PortalIsOpen());
  RunFor(2);
  EXPECT_TRUE(PortalIsOpen());
}

TEST_F(GameModeTest, AWaveThatIsDueDoesNotFollowTheHeroOut) {
  Enter("Trial Ring");
  RunFor(1.45f);
  Enter("Home_0");
  RunFor(1);
  EXPECT_TRUE(std::ranges::all_of(Enemies(), &GameActor::IsDummy));
}

TEST_F(GameModeTest, TheLastRobotLosesTheQuestIfItTakesTheTowersLastPoint) {
  // With 2 points the robot leaves the tower 1 and the portal opens; with 1 it leaves none, and
  // the game is over although no robot is left.
  for (const int health : {2, 1}) {
    Enter("Clockwork Siege");
    RunFor(5);
    Play(R"({"extends": "TowerDefenseMode", "GameMode_TowerDefense": {"MaxWave": 1}})");
    for (GameActor* earlier : Enemies()) earlier->KillGameActor(nullptr);
    Frames(2);
    MapProp_TowerDefense::SetTowerHealth(health);
    ASSERT_EQ(Enemies().size(), 1u);
    Enemies()[0]->GetComponent<Enemy_AbyssMech>()->SelfDestruct();
    Frames(2);
    EXPECT_EQ(PortalIsOpen(), health == 2);
    EXPECT_EQ(UIController::IsShowing("GameOverView"), health == 1);
    EXPECT_EQ(scene.FindComponent<MapProp_TowerDefense>()->Object().FindChild("TowerArrow(Clone)"), nullptr);
  }
}

TEST(TowerWaves, GrowByOneRobotEveryFiveWaves) {
  // The pairs sit on both sides of each step, such as 5 and 6. Wave 29 shows the cap: a count that
  // kept growing would be 6 there.
  const std::pair<int, int> cases[] = {{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 4}, {20, 4}, {21, 5}, {29, 5}};
  for (const auto& [wave, robots] : cases) EXPECT_EQ(GameMode_TowerDefense::SpawnRobotCount(wave), robots) << wave;
}

TEST_F(GameModeTest, TheCavesPortalPaysOnceAndOnlyInTime) {
  // The late case goes first because it pays nothing, so the wallet still holds 0 when the second
  // pass checks it before the payout.
  for (const bool inTime : {false, true}) {
    Enter("Cave of Wonders");
    GameActorContainer::ForceDestroyAllEnemies();
    Play(fmt::format(R"({{"extends": "CaveOfWondersMode", "GameMode_CaveOfWonders": {{"dungeonDuration": {}}}}})",
                     inTime ? 60 : 1));
    Frames(2);
    ItemSystem::GetCurrency(CurrencyType::Gold, 70);
    EXPECT_EQ(Gold(), 0);
    StandAt(scene.FindComponent<CaveOfWondersExitPortal>()->Position(), 3);
    EXPECT_EQ(Gold(), inTime ? 70 : 0);
    UIController::PressBack();
  }
}

TEST_F(GameModeTest, TheMovingElevatorShowsOneChestWhichPaysOnce) {
  Enter("Abyss Elevator");
  Frames(2);
  GameActorContainer::ForceDestroyAllEnemies();
  const auto chests = [&] { return levels.GetLevelContainer()->GetComponentsInChildren<AbyssChest>(); };
  RunFor(1);
  EXPECT_TRUE(chests().empty());
  GameMode_AbyssElevator::ChangeGearsAmount(21);
  RunFor(1);
  GameMode_AbyssElevator::ChangeGearsAmount(-21);
  ASSERT_EQ(chests().size(), 1u);
  // He walks away between the visits so that the second is a new arrival. One payout leaves 3 or 4
  // items; another of that size would make at least 6.
  for (int visit = 0; visit < 2; visit++) {
    StandAt(chests()[0]->Position(), 2);
    StandAt({0.f, 0.f, 10.f});
  }
  EXPECT_GE(DropItemManager::AllDropItems.size(), 3u);
  EXPECT_LE(DropItemManager::AllDropItems.size(), 4u);
}

TEST_F(GameModeTest, ABossClearsOnlyALandmarkThatHasARecord) {
  const int id = FindRow<AreaData>("Hollow Crown")->ID;
  // The pass without a record has to come first, since a record once created would still be there
  // for the other.
  for (const bool recorded : {false, true}) {
    if (recorded) EndGameSaveData::CreateNewSave(id);
    Enter("Hollow Crown");
    BeatWave();
    RunFor(3);
    EXPECT_EQ(EndGameSaveData::Find(id) && EndGameSaveData::Find(id)->Cleared, recorded);
    EXPECT_EQ(Player().HighestEndGameTier, recorded ? 3 : 0);
  }
}

TEST_F(GameModeTest, GatesBarTheExitUntilTheBossIsDeadOrTheWavesAreBeaten) {
  const auto exitIsOpen = [&] {
    NavMeshPath path;
    scene.Get<Navigation>().CalculatePath(HeroPlayer::instance->Position(), Places().exitPoint->Position(), path);
    return path.status == NavPathStatus::Complete;
  };
  for (const auto& [area, waves] : {std::pair{"Scarecrow Yard", 1}, {"Trial Ring", 3}}) {
    Enter(area);
    // The exit is tested before every wave, so in the Trial Ring it must still be barred after the
    // first and second wins.
    for (int wave = 0; wave < waves; wave++) {
      Frames(5);
      EXPECT_FALSE(exitIsOpen()) << area;
      BeatWave();
    }
    RunFor(3);
    EXPECT_TRUE(exitIsOpen()) << area;
    EXPECT_FALSE(PortalIsOpen()) << area;
  }
}

TEST_F(GameModeTest, ALandmarksDepthFollowsItsShallowestPrerequisite) {
  tables.AddRows<AreaData>(R"([
    {"ID": 900, "Key": "A"}, {"ID": 901, "Key": "B", "Prerequisites": "900"}, {"ID": 902, "Key": "C", "Prerequisites": "901"},
    {"ID": 903, "Key": "D", "Prerequisites": "902; x; 900"}, {"ID": 904, "Key": "E", "Prerequisites": "904;999"}])");
  // 900 needs nothing and has depth 1, which puts 902 at 3. 903 can follow 902 or 900 and takes
  // the shallower, 1 + 1 = 2, while "x" is ignored. 904 names only itself and an ID without a row,
  // so it gets 0.
  const std::pair<int, int> cases[] = {{900, 1}, {902, 3}, {903, 2}, {904, 0}};
  for (const auto& [id, depth] : cases) EXPECT_EQ(EndGameProgress::DepthOf(*FindRow<AreaData>(id)), depth) << id;
}

}  // namespace
}  // namespace grimvale
