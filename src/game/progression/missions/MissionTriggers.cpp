// Which game event advances which objective. It lives here, above everything that raises those events.
#include "game/characters/enemies/Boss.h"
#include "game/characters/enemies/Enemy.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/MissionData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Shop.h"
#include "game/progression/drops/DropItemEquipment.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/props/WayPoint.h"

namespace grimvale {
namespace {

// Kills of the character with this ID do not count towards DefeatEnemy.
constexpr int kDummyID = 1000;

bool HeroIsIn(const std::string& areaKey) { return LevelManager::CurrentArea() && LevelManager::CurrentArea()->Key == areaKey; }

}  // namespace

// Picks one event by the mission's objective and listens to it. With no mission row, or with the
// objective already reached, it subscribes nothing, so it can be called after the last quest.
void MissionSaveData::SubscribeToTriggers() {
  const MissionData* mission = GetMissionData();
  if (!mission || ObjectiveReached) return;

  // These handlers run long after this call has returned, so they copy the pointers; capturing the
  // local by reference would leave it dangling.
  const auto reachIfThere = [this, mission] {
    if (HeroIsIn(mission->DataID)) SetToObjectiveReached();
  };
  const auto reachIfHome = [this] {
    if (LevelManager::CurrentArea() && LevelManager::CurrentArea()->IsHome) SetToObjectiveReached();
  };

  switch (mission->GetMissionObjective()) {
    using enum MissionObjective;
    case None: return;
    case DefeatEnemy:
      return ListenTo(Enemy::OnEnemyKilled, [this](Enemy* enemy) {
        if (enemy->GetCharacterData()->ID != kDummyID) AddMissionValue(1);
      });
    case ReachArea: return ListenTo(LevelManager::OnDungeonCreated, reachIfThere);
    case FindWaypoint:
      // Triggering a waypoint counts only in the area named by DataID. If the hero is already
      // there and the waypoint is cached, the GPS is pointed at it now.
      ListenTo(WayPoint::OnWayPointTriggered, reachIfThere);
      if (HeroIsIn(mission->DataID) && LevelReferences::instance && LevelReferences::instance->CachedWaypoint)
        LevelManager::instance->SetGPS(*LevelReferences::instance->CachedWaypoint);
      return;
    case PurchaseTetrisItem:
      return ListenTo(TetrisEquipmentCard_DetailView_Shop::OnBuyItemSuccess, &MissionSaveData::SetToObjectiveReached);
    // The extra call at the end credits a hero who is home already, without waiting for another
    // dungeon to be created.
    case ReturnToHome: ListenTo(LevelManager::OnDungeonCreated, reachIfHome); return reachIfHome();
    // The event's number goes straight to AddMissionValue, so 25 advances the count by 25, unlike
    // the handlers that add 1 per event.
    case CollectGold: return ListenTo(ItemSystem::OnGoldCollected, &MissionSaveData::AddMissionValue);
    case ConsumeMagicFind: return ListenTo(DropItemManager::OnMagicFindConsumed, &MissionSaveData::AddMissionValue);
    case FindAnUnique: return ListenTo(DropItem_Unique::OnUniquePickUp, &MissionSaveData::AddMissionValue);
    case CollectShards: return ListenTo(ItemSystem::OnShardCollected, &MissionSaveData::AddMissionValue);
    case FindALegendary:
      return ListenTo(DropItem_Equipment::OnEquipmentPickUp, [this](int pieceID) {
        // The table row's IsUnique flag decides, and an ID without a row adds nothing.
        if (const auto* piece = FindRow<TetrisEquipmentData>(pieceID); piece && piece->IsUnique) AddMissionValue(1);
      });
    case DefeatBoss:
      return ListenTo(Boss::OnBossDeath, [this, mission](Boss* boss) {
        // A blank DataID accepts any boss; otherwise the boss's Key must match it.
        if (IsBlank(mission->DataID) || mission->DataID == boss->GetCharacterData()->Key) AddMissionValue(1);
      });
  }
}

}  // namespace grimvale
