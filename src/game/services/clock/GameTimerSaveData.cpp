/*
 * Keeps one timer's stamp and use count in the save store. SetTime, ChangeCountAmount and
 * RemoveTimer each update the store before they raise the shared event. That event carries no key,
 * so a listener must look up its own record again.
 */
#include "game/services/clock/GameTimerSaveData.h"

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

void GameTimerSaveData::Describe(Schema<GameTimerSaveData>& schema) {
  schema.Field("SavedTime", &GameTimerSaveData::SavedTime);
  schema.Field("CountRemain", &GameTimerSaveData::CountRemain);
  schema.Field("RoutineType", &GameTimerSaveData::RoutineType);
}

std::shared_ptr<GameTimerSaveData> GameTimerSaveData::Find(std::string_view key) {
  return SaveHandler::Instance()->GetWithKey<GameTimerSaveData>(key);
}

void GameTimerSaveData::SetTime(int64_t startTime) {
  SavedTime = startTime;
  Store();
  OnGameTimerSaveDataChanged.Raise();
}

void GameTimerSaveData::Settle() {
  HoldWithin(SavedTime, int64_t{0}, LatestTime, "SavedTime");
  HoldWithin(CountRemain, 0, std::numeric_limits<int>::max(), "CountRemain");
}

void GameTimerSaveData::ChangeCountAmount(int amount) {
  // Saturates at the limits of int: adding 1 to the largest count leaves it unchanged instead of
  // wrapping round to a negative one.
  CountRemain = engine::AddSaturated(CountRemain, amount);
  Store();
  OnGameTimerSaveDataChanged.Raise();
}

void GameTimerSaveData::RemoveTimer() {
  SaveHandler::Instance()->Remove(this);
  OnGameTimerSaveDataChanged.Raise();
}

}  // namespace grimvale
