/*
 * Compares three stored stamps, for day, week and month, with the clock on its ticks. When a
 * period has rolled over, its event is raised and its record restamped, which starts the next
 * period.
 */
#include "game/services/clock/RoutineManager.h"

#include "engine/scene/Schema.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {
namespace {

struct Rollover {
  const char* key;
  bool (GameTimerManager::*hasPassed)(int64_t) const;
  Event<>& event;
};

const Rollover kRollovers[] = {
    {RoutineManager::DAILY_JOIN_TIME_KEY, &GameTimerManager::DayHasPassed, RoutineManager::OnDayPassed},
    {RoutineManager::WEEKLY_JOIN_TIME_KEY, &GameTimerManager::WeekHasPassed, RoutineManager::OnWeekPassed},
    {RoutineManager::MONTHLY_JOIN_TIME_KEY, &GameTimerManager::MonthHasPassed, RoutineManager::OnMonthPassed},
};

}  // namespace

REGISTER_CLASS(RoutineManager);

Task<> RoutineManager::Initialize() {
  // The records are made before the subscription, so the first tick already has stamps to compare
  // with.
  for (const Rollover& rollover : kRollovers) co_await GetJoinTimeSave(rollover.key);
  GameTimerManager::Instance->OnTicked.Subscribe(this, &RoutineManager::Tick);
}

Task<std::shared_ptr<GameTimerSaveData>> RoutineManager::GetJoinTimeSave(std::string key) {
  if (!GameTimerSaveData::Find(key)) co_await GameTimerManager::CreateNewGameTimerKey(key, nullptr);
  co_return GameTimerSaveData::Find(key);
}

// A tick that overlapped the last would see the old stamp, and announce its rollover again.
Task<> RoutineManager::Tick() {
  if (std::exchange(checking, true)) co_return;
  try {
    for (const Rollover& rollover : kRollovers) {
      const auto record = co_await GetJoinTimeSave(rollover.key);
      if (!(*GameTimerManager::Instance.*rollover.hasPassed)(record->SavedTime)) continue;
      rollover.event.Raise();
      // The new stamp is the current server time, not the old one plus a period: after three days
      // away the day event is raised once, not three times.
      record->SetTime(co_await GameTimerManager::GetServerTimestamp());
    }
  } catch (...) {
    // Catching everything here lets the flag below be cleared; an escaping exception would leave
    // it set, and every later tick would return at once.
    LogCurrentException("RoutineManager");
  }
  checking = false;
}

}  // namespace grimvale
