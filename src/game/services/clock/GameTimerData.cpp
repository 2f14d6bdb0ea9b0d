/*
 * Names the columns of a timer row. The four time columns add up to one period, so 1 hour and 5
 * minutes make 3900 seconds.
 */
#include "game/services/clock/GameTimerData.h"

#include "engine/scene/Schema.h"

namespace grimvale {

void GameTimerData::Describe(Schema<GameTimerData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Seconds", &GameTimerData::Seconds);
  schema.Field("Minutes", &GameTimerData::Minutes);
  schema.Field("Hours", &GameTimerData::Hours);
  schema.Field("Days", &GameTimerData::Days);
  schema.Field("MaxCount", &GameTimerData::MaxCount);
  schema.Field("RefillCountToMax", &GameTimerData::RefillCountToMax);
  schema.Field("CustomCondition", &GameTimerData::CustomCondition);
}

}  // namespace grimvale
