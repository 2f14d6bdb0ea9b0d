/*
 * Checks the records that follow a player's progress: wallets, experience, missions, areas and the
 * tutorial. Each test changes a record through its own methods and reads it back by a fresh lookup
 * or from the object it holds. The mission test also reopens the save, to show that completing a
 * mission was stored.
 */
#include "game/data/DataFixture.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/tables/MissionData.h"

namespace grimvale {
namespace {

using ProgressSaves = DataFixture;

TEST_F(ProgressSaves, AWalletIsStoredByItsFirstChangeAndStopsAtZero) {
  EXPECT_EQ(Wallet(CurrencyType::Stamina)->amount, 25);
  EXPECT_EQ(Wallet(CurrencyType::MagicFind)->amount, 160);
  // Reading the starting amounts must not create records; the change below does.
  EXPECT_TRUE(All<CurrencySaveData>().empty());
  Wallet(CurrencyType::Stamina)->ChangeAmount(-50);
  EXPECT_EQ(Wallet(CurrencyType::Stamina)->amount, 0);
}

TEST_F(ProgressSaves, ThePlayerGainsOneLevelACall) {
  const auto player = PlayerSaveData::NewSave();
  player->GainExperience(250);
  // Level 0 needs 100, leaving 150. That already covers the 100 for level 1, but a call gains one
  // level at most, so the next call, with 0 experience, takes it.
  EXPECT_EQ(std::pair(player->currentLevel, player->currentExperience), std::pair(1, 150));
  player->GainExperience(0);
  EXPECT_EQ(std::pair(player->currentLevel, player->currentExperience), std::pair(2, 50));
}

TEST_F(ProgressSaves, AHerosExperienceStaysWithinTheTable) {
  const auto hero = HeroSaveData::GetHeroSaveData(0);
  EXPECT_FALSE(HeroSaveData::GetHeroSaveData(3));
  // Level 58 needs 2,975,000, so 2,980,000 leaves 5000. At 59, the last level, the bar is simply
  // filled. Levels set outside the table must not fail either: 500 stays put, and -4 rises by one
  // for a cost of 500.
  const int cases[][4] = {{58, 2'970'000, 59, 5000}, {59, 0, 59, 2'975'000}, {500, 0, 500, 3'062'000}, {-4, 0, -3, 9500}};
  for (const auto& [level, experience, newLevel, newExperience] : cases) {
    hero->currentLevel = level;
    hero->currentExperience = experience;
    hero->ChangeExperience(10'000);
    EXPECT_EQ(std::pair(hero->currentLevel, hero->currentExperience), std::pair(newLevel, newExperience));
  }
}

TEST_F(ProgressSaves, AMissionListensUntilItsObjectiveIsReached) {
  Rows<MissionData>(R"([{"ID": 0, "TargetValue": 500}])");
  engine::Event<int> onGold;
  const auto mission = MainMissionSaveData::GetSave();
  int changes = 0;
  mission->OnMissionProgressChanged.Subscribe([&] { changes++; });
  mission->ListenTo(onGold, &MissionSaveData::AddMissionValue);
  for (const int gold : {450, 100, 7}) onGold.Raise(gold);
  // 450 + 100 passes the target of 500 and the excess is kept; the 7 raised afterwards is not
  // counted.
  EXPECT_EQ(mission->CurrentValue, 550);
  EXPECT_TRUE(mission->ObjectiveReached);
  EXPECT_EQ(changes, 3);

  // The next row does not exist.
  mission->MissionComplete();
  mission->ListenTo(onGold, &MissionSaveData::AddMissionValue);
  // With no row for the new ID there is nothing to listen for, so no listener may be left on the
  // event.
  EXPECT_EQ(onGold.ListenerCount(), 0u);
  Reopen();
  MainMissionSaveData::GetSave()->AddMissionValue(5);
  EXPECT_EQ(std::pair(MainMissionSaveData::GetSave()->ID, MainMissionSaveData::GetSave()->CurrentValue), std::pair(1, 0));
}

TEST_F(ProgressSaves, AreasWaypointsAndClearedActs) {
  EXPECT_FALSE(LevelSaveData::HaveArea(0, 0, "Home_0") || LevelSaveData::CurrentActHadBeenCleared(0, 0));
  LevelSaveData::CreateNewSave(0, 0, "Home_0");
  // The leading space and small letter are deliberate input: lookups for Moor must still match
  // this record. Recording an area of act 1 is also what makes act 0 count as cleared.
  LevelSaveData::CreateNewSave(0, 1, " moor");
  EXPECT_TRUE(LevelSaveData::HaveWaypoint(0, 0, "Home_0"));
  EXPECT_TRUE(LevelSaveData::HaveArea(0, 1, "Moor") && LevelSaveData::CurrentActHadBeenCleared(0, 0));
  EXPECT_FALSE(LevelSaveData::HaveWaypoint(0, 1, "Moor") || LevelSaveData::HaveWaypoint(0, 2, "Moor"));
  // Home_0 had its waypoint from creation, while other areas such as this one need it marked as
  // found.
  LevelSaveData::SetAreaWaypointFound(0, 1, "Moor");
  EXPECT_TRUE(LevelSaveData::HaveWaypoint(0, 1, " moor"));
}

TEST_F(ProgressSaves, TheFirstTutorialRecordWinsAndItsKillsStopAt21) {
  TutorialSaveData::CreateNewSave();
  TutorialSaveData::SkipOnboarding();
  for (int i = 0; i < 30; i++) TutorialSaveData::Find()->AddKillCount();
  // SkipOnboarding finds a record already there and leaves it alone, so onboarding is still open.
  EXPECT_FALSE(TutorialSaveData::Find()->OnboardingCompleted);
  EXPECT_EQ(TutorialSaveData::Find()->KillCount, 21);
}

}  // namespace
}  // namespace grimvale
