/*
 * Counts each sent event in a save record under the event's name and passes it to
 * AnalyticsService. That record also tells whether a one-time event was sent before.
 */
#include "game/services/analytics/GameAnalyticEventHandler.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "game/services/Stage.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

void GameAnalyticEventHandler::SendDesignEvent(const std::string& eventName, float eventValue, bool repeatable) {
  auto record = SaveHandler::Instance()->GetWithKey<GARecordSaveData>(eventName);
  if (record && !repeatable) return;
  if (!record) {
    record = std::make_shared<GARecordSaveData>();
    record->KEY = eventName;
  }
  // The count stays at the largest int instead of overflowing.
  record->triggerTimes = engine::AddSaturated(record->triggerTimes, 1);
  record->Store();
  // A log line parts name and value with a space, so "Boss Killed" is sent as "Boss_Killed"; the
  // record's key keeps its spaces.
  Stage::GetScene().Get<AnalyticsService>().NewDesignEvent(ReplaceAll(eventName, " ", "_"), eventValue);
}

}  // namespace grimvale
