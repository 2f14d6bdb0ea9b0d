/*
 * Carries missions from their first gain to their objective and on to the claimed reward.
 * AddMissionValue raises the count and tells the mission's listeners; at the target,
 * SetToObjectiveReached ends the subscription to the game event. Saving is left to the Progressed
 * hook: daily and main missions store themselves there, while the base class does nothing.
 */
#include "game/data/saves/MissionSaveData.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/MissionData.h"
#include "game/services/analytics/GameAnalyticEventHandler.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

void MissionSaveData::Describe(Schema<MissionSaveData>& schema) {
  schema.Field("ID", &MissionSaveData::ID);
  schema.Field("CurrentValue", &MissionSaveData::CurrentValue);
  schema.Field("ObjectiveReached", &MissionSaveData::ObjectiveReached);
  schema.Field("Completed", &MissionSaveData::Completed);
}

const MissionData* MissionSaveData::GetMissionData() const { return FindRow<MissionData>(ID); }

void MissionSaveData::UnsubscribeToAllTriggers() {
  // The pointer is cleared before the call, so a second call finds nothing left to unsubscribe.
  if (trigger) std::exchange(trigger, nullptr)->UnsubscribeAll(this);
}

void MissionSaveData::AddMissionValue(int progress) {
  const MissionData* mission = GetMissionData();
  if (!mission) return;
  if (!ObjectiveReached) {
    // Added as double, since the sum of two ints may not fit an int. The count is not cut at the
    // target: 8 plus 3 against a target of 10 leaves 11.
    CurrentValue = ToInt(static_cast<double>(CurrentValue) + progress);
    ForceInvoke();
  }
  if (CurrentValue >= mission->TargetValue) SetToObjectiveReached();
  Progressed();
}

void MissionSaveData::SetToObjectiveReached() {
  // Only the first call unsubscribes and notifies; later ones just run Progressed.
  if (!std::exchange(ObjectiveReached, true)) {
    UnsubscribeToAllTriggers();
    ForceInvoke();
  }
  Progressed();
}

void DailyMissionSaveData::Describe(Schema<DailyMissionSaveData>& schema) { schema.Extends<MissionSaveData>(); }

std::shared_ptr<DailyMissionSaveData> DailyMissionSaveData::CreateNewDailyMissionSave(int rowID) {
  auto mission = std::make_shared<DailyMissionSaveData>();
  mission->KEY = std::to_string(rowID);
  mission->ID = rowID;
  mission->Store();
  return mission;
}

void DailyMissionSaveData::MissionComplete() {
  Completed = true;
  Store();
}

void MainMissionSaveData::Describe(Schema<MainMissionSaveData>& schema) { schema.Extends<MissionSaveData>(); }

std::shared_ptr<MainMissionSaveData> MainMissionSaveData::GetSave() {
  if (auto stored = SaveHandler::Instance()->GetWithKey<MainMissionSaveData>(keyRef)) return stored;
  auto mission = std::make_shared<MainMissionSaveData>();
  mission->Report("Started");
  mission->Store();
  return mission;
}

void MainMissionSaveData::SetToObjectiveReached() {
  Report("ObjectiveReached");
  MissionSaveData::SetToObjectiveReached();
}

void MainMissionSaveData::MissionComplete() {
  // Reported before ID moves on, so the event names the mission just finished. The same record
  // then starts the next row from 0.
  Report("Completed");
  ObjectiveReached = false;
  ID++;
  CurrentValue = 0;
  Progressed();
}

void MainMissionSaveData::Progressed() {
  Store();
  OnMainMissionProgressChanged.Raise();
}

void MainMissionSaveData::Report(const char* step) const {
  GameAnalyticEventHandler::SendDesignEvent(fmt::format("MainMission:{}:{}", ID, step));
}

}  // namespace grimvale
