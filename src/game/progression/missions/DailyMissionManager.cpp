/*
 * Keeps one set of missions in the save and replaces it once the stored join time belongs to a day
 * that has passed. On start it waits for that time, draws missions if none are saved, subscribes
 * them to their triggers, and only then begins to test the day on timer ticks. Drawing does not
 * subscribe, so RerollMissions must be followed by InitializeMissions or the new missions count
 * nothing.
 */
#include "game/progression/missions/DailyMissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/DailyMissionChestSaveData.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/MissionData.h"
#include "game/progression/missions/DailyMissionView.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/clock/RoutineManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

constexpr size_t kMissionsPerDay = 6;

auto Missions() { return SaveHandler::Instance()->GetAll<DailyMissionSaveData>(); }

}  // namespace

REGISTER_CLASS(DailyMissionManager);

void DailyMissionManager::Describe(Schema<DailyMissionManager>& schema) {
  schema.Field("notificationDot", &DailyMissionManager::notificationDot);
}

void DailyMissionManager::Enabled() { Listen(DailyMissionView::OnViewClosed, &DailyMissionManager::RefreshNotificationDot); }

Task<std::shared_ptr<GameTimerSaveData>> DailyMissionManager::GetDailyMissionJoinTimeSave() {
  return RoutineManager::GetJoinTimeSave(DAILY_MISSION_JOIN_TIME_KEY);
}

Task<> DailyMissionManager::BeginDay() {
  co_await GetDailyMissionJoinTimeSave();
  if (!IsActiveAndEnabled()) co_return;
  if (Missions().empty()) RerollMissions();
  InitializeMissions();
  Listen(GameTimerManager::Instance->OnTicked, &DailyMissionManager::CheckForDayPassed);
}

Task<> DailyMissionManager::CheckForDayPassed() {
  // Ticks can arrive while a check awaits the server. The first call reads false and sets the
  // flag; a second reads true and leaves, so one new day is not rerolled twice.
  if (std::exchange(checking, true)) co_return;
  try {
    const auto joined = co_await GetDailyMissionJoinTimeSave();
    if (GameTimerManager::Instance->DayHasPassed(joined->SavedTime)) {
      // The server time is awaited before anything changes, so if that fails the old stamp and
      // missions remain and a later tick tries again.
      joined->SetTime(co_await GameTimerManager::GetServerTimestamp());
      RerollMissions();
      InitializeMissions();
    }
  } catch (...) {
    LogCurrentException("DailyMissionManager");
  }
  // Reached after an exception too; otherwise one failure would end the day checks for good.
  checking = false;
}

void DailyMissionManager::RerollMissions() {
  PlayerSaveData::GetPlayerSaveData()->ResetDailyExperience();
  for (const auto& mission : Missions()) {
    // The trigger listeners hold a pointer to the record, so they go before RemoveAll.
    mission->UnsubscribeToAllTriggers();
    mission->UnRegisterAll();
  }
  SaveHandler::Instance()->RemoveAll<DailyMissionSaveData>();
  SaveHandler::Instance()->RemoveAll<DailyMissionChestSaveData>();

  auto candidates = FilterRows<MissionData>([](const MissionData& row) { return row.IsDaily() && row.Available; });
  for (size_t drawn = 0; drawn < kMissionsPerDay && !candidates.empty(); drawn++) {
    // Swapping the pick with the last row and popping it draws without repeats. With eight rows
    // and index 2, rows 2 and 7 trade places and seven remain. Four rows give only four missions.
    std::swap(candidates[Rng().Index(candidates.size())], candidates.back());
    DailyMissionSaveData::CreateNewDailyMissionSave(candidates.back()->ID);
    candidates.pop_back();
  }
  OnDailyMissionsRerolled.Raise();
}

void DailyMissionManager::InitializeMissions() {
  for (const auto& mission : Missions()) {
    mission->SubscribeToTriggers();
    mission->Register(this, &DailyMissionManager::ShowObjectiveReachedNotification);
  }
  RefreshNotificationDot();
}

void DailyMissionManager::RefreshNotificationDot() {
  const auto isReady = [](const auto& mission) { return mission->ObjectiveReached && !mission->Completed; };
  const auto chests = SaveHandler::Instance()->GetAll<DailyMissionChestSaveData>();
  // With no chest records all_of is true, so chests then do not light the dot.
  notificationDot->SetActive(std::ranges::any_of(Missions(), isReady) ||
                             !std::ranges::all_of(chests, &DailyMissionChestSaveData::Claimed));
}

}  // namespace grimvale
