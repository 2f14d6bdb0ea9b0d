/*
 * Raises the game's static events by hand and checks how far daily missions count them. The
 * fixture adds a table row for a mission, creates its save from that row and subscribes it, so a
 * test needs nothing but the event and the returned save. The events are shared by the whole
 * process, so two missions subscribed in one test both hear what is raised there. The last test
 * puts a manager with a notification dot on top of such missions.
 */
#include "game/characters/enemies/Boss.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/MissionData.h"
#include "game/progression/drops/DropItemEquipment.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/progression/missions/DailyMissionManager.h"
#include "support/EnemyFixture.h"

namespace grimvale {
namespace {

class MissionTriggers : public EnemyFixture {
 protected:
  MissionTriggers() { tables.SetRows<MissionData>("[]"); }

  /// A daily mission that counts.
  MissionSaveData& Mission(std::string_view objective, int target, std::string_view dataID = "") {
    tables.AddRows<MissionData>(fmt::format(R"([{{"ID": {}, "MissionObjective": "{}", "TargetValue": {}, "DataID": "{}"}}])",
                                            ++lastID, objective, target, dataID));
    const auto mission = DailyMissionSaveData::CreateNewDailyMissionSave(lastID);
    mission->SubscribeToTriggers();
    return *mission;
  }

  // Incremented before use, so the first mission gets 100001 and no two missions of a test share a
  // row.
  int lastID = 100000;
};

TEST_F(MissionTriggers, AmountsCountUntilTheTargetIsPassed) {
  const std::pair<const char*, Event<int>*> cases[] = {{"CollectGold", &ItemSystem::OnGoldCollected},
                                                       {"CollectShards", &ItemSystem::OnShardCollected},
                                                       {"ConsumeMagicFind", &DropItemManager::OnMagicFindConsumed},
                                                       {"FindAnUnique", &DropItem_Unique::OnUniquePickUp}};
  for (const auto& [objective, event] : cases) {
    MissionSaveData& mission = Mission(objective, 500);
    // Mission() has already subscribed this save. A second subscription must not count double: 450
    // would become 900 and pass the target of 500 at the first raise.
    mission.SubscribeToTriggers();
    event->Raise(450);
    EXPECT_FALSE(mission.ObjectiveReached) << objective;
    event->Raise(100);
    // The raise before this one brought 450 to 550 and reached the target. This one must change
    // nothing, so the value stays at 550 and is not cut down to 500 either.
    event->Raise(100);
    EXPECT_TRUE(mission.ObjectiveReached) << objective;
    EXPECT_EQ(mission.CurrentValue, 550) << objective;
  }
}

TEST_F(MissionTriggers, OnlyALegendaryPieceAndOnlyARealEnemyCount) {
  const MissionSaveData &legendary = Mission("FindALegendary", 5), &kills = Mission("DefeatEnemy", 5);
  // Exactly one of these three values may move the counter.
  for (const int piece : {9, 4, 12345}) DropItem_Equipment::OnEquipmentPickUp.Raise(piece);
  EXPECT_EQ(legendary.CurrentValue, 1);
  // Raising the event for the dummy must leave the counter alone, so the 1 expected below comes
  // from the slime.
  Enemy::OnEnemyKilled.Raise(&Idle("Dummy"));
  Kill(Idle("Slime"));
  EXPECT_EQ(kills.CurrentValue, 1);
}

TEST_F(MissionTriggers, ProgressOnOneMissionLeavesTheDotOfAnotherOn) {
  StartClock();
  if (!PlayerSaveData::GetPlayerSaveData()) PlayerSaveData::NewSave()->Store();
  Mission("FindAnUnique", 1);
  Mission("CollectGold", 500);
  GameObject& button = Spawn(R"({"DailyMissionManager": {"notificationDot": "Dot"}, "children": {"Dot": {}}})");
  Frames(10);
  EXPECT_FALSE(button.FindChild("Dot")->IsActiveSelf());
  // This completes the first mission, whose target is 1, and should light the dot. The 10 gold
  // that follow leave the other mission at 10 of 500, and that unfinished progress must not turn
  // the dot off again.
  DropItem_Unique::OnUniquePickUp.Raise(1);
  ItemSystem::OnGoldCollected.Raise(10);
  EXPECT_TRUE(button.FindChild("Dot")->IsActiveSelf());
}

}  // namespace
}  // namespace grimvale
