#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class GameTimerSaveData;

/// Announces, once each, that a new day, week or month has begun since it last noticed one.
class RoutineManager : public Component {
 public:
  static constexpr const char* DAILY_JOIN_TIME_KEY = "DailyJoinTime";
  static constexpr const char* WEEKLY_JOIN_TIME_KEY = "WeeklyJoinTime";
  static constexpr const char* MONTHLY_JOIN_TIME_KEY = "MonthlyJoinTime";
  static inline Event<> OnDayPassed, OnWeekPassed, OnMonthPassed;

  /// Comes after the clock's.
  Task<> Initialize();
  /// The timer record of that key, made and stamped now if there is none.
  static Task<std::shared_ptr<GameTimerSaveData>> GetJoinTimeSave(std::string key);

 private:
  Task<> Tick();

  bool checking = false;
};

}  // namespace grimvale
