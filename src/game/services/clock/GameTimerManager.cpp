/*
 * Keeps the game's clock. The time comes from the server at initialization and after each pause,
 * and in between Update advances it by the frame time and raises OnTicked about once a second. It
 * is held in Unix milliseconds, and the day, week and month limits derived from it are in UTC.
 * Timer records are stamped with a freshly fetched server time, not with the local count.
 */
#include "game/services/clock/GameTimerManager.h"

#include <fmt/chrono.h>

#include "engine/scene/Schema.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/UIController.h"
#include "game/services/Cloud.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/clock/GameTimerData.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

namespace chrono = std::chrono;
using Clock = GameTimeUtlity;

// Midnight itself belongs to the day it begins, so a time of exactly 00:00 gives the midnight 24
// hours later.
int64_t MidnightAfter(int64_t time) { return Clock::ToTimeStamp(Clock::ToDate(time) + chrono::days(1)); }
DateTime GetStartOfWeekMonday(int64_t time) { return Clock::StartOfWeek(Clock::ToDateTime(time), chrono::Monday); }

chrono::year_month MonthOf(int64_t time) {
  const chrono::year_month_day date(Clock::ToDate(time));
  return date.year() / date.month();
}

const char* GetDaySuffix(int day) {
  // 11, 12 and 13 would otherwise become "11st", "12nd" and "13rd"; 21 rightly gives "21st".
  if (day >= 11 && day <= 13) return "th";
  return day % 10 == 1 ? "st" : day % 10 == 2 ? "nd" : day % 10 == 3 ? "rd" : "th";
}

}  // namespace

REGISTER_CLASS(GameTimerManager);

Task<> GameTimerManager::Initialize() {
  LogInfo("Initialize GameTimerManager");
  // Set before the wait, so others can find the clock while the server's answer is still due.
  Instance = this;
  SetNow(co_await GetServerTimestamp());
  nextDayStartTime = MidnightAfter(localTimeTick);
  CopyJoinedSeason();
  PlayerSaveData::OnSaveDataChanged.Subscribe(this, [this] {
    LogInfo("OnSaveDataChanged");
    CopyJoinedSeason();
  });
}

void GameTimerManager::CopyJoinedSeason() {
  // Without a player record the last known value stays.
  if (const auto player = SaveHandler::Instance()->GetWithKey<PlayerSaveData>("Player")) joinedSeason = player->joinedSeason;
}

void GameTimerManager::SetNow(int64_t serverTime) {
  gameStartTimeStamp = localTimeTick = serverTime;
  // The leftover part of a millisecond belonged to the old time.
  fraction = 0;
}

Task<int64_t> GameTimerManager::GetServerTimestamp() {
  if (!SaveHandler::IsInitialized()) {
    LogInfo("CloudSaveManager is not initialized, do NOT do anythiing yet");
    // Update takes a time of 0 as a clock that is not running and stays idle.
    co_return 0;
  }
  LogInfo("GetServerTimestamp, savehandler already initted?");
  LogInfo("GetServerTimestamp");
  const Json time = co_await Cloud::Get().Ask({backend::Operation::Time});
  if (time.IsNull()) throw std::runtime_error("Server returned null timestamp");
  co_return time.AsInt64();
}

void GameTimerManager::Update() {
  // The clock also stands still while the season's end is on show.
  if (localTimeTick == 0 || applicationPaused || UIController::IsShowing("SeasonEndView")) return;
  const float seconds = GetTime().unscaledDelta;
  // Parts of a millisecond are carried over. A frame of 16.7 ms advances the clock by 16 and keeps
  // 0.7 for the next; dropping it would make the clock run slow.
  fraction += seconds * 1000.;
  const auto whole = ToInt<int64_t>(fraction);
  localTimeTick += whole;
  fraction -= static_cast<double>(whole);
  timer += seconds;
  if (timer < 1.f) return;
  // Subtracting keeps the excess, with at most one tick a frame. After a frame of 2.5 seconds one
  // tick is raised and 1.5 remain, so the next frame raises another.
  timer -= 1.f;
  OnTicked.Raise();
}

void GameTimerManager::Paused(bool paused) {
  if (paused) {
    applicationPaused = true;
  } else {
    // The pause flag is not cleared here but in Resume, once the server has answered.
    Resume();
  }
}

Task<> GameTimerManager::Resume() {
  SetNow(co_await GetServerTimestamp());
  timer = 0;
  // Raised after the time is set, because the timers work out their missed periods from it. Ticks
  // stay off until the flag is cleared below.
  OnApplicationResumed.Raise();
  applicationPaused = false;
}

bool GameTimerManager::CheckInstance() {
  if (!Instance) LogError("GameTimerManager instance is null.");
  return Instance;
}

int64_t GameTimerManager::SecondsToNextDay() {
  if (!CheckInstance()) return 0;
  GameTimerManager& clock = *Instance;
  // Up to 999 ms past midnight the old target still stands; from 1000 ms on, the next midnight is
  // worked out.
  if (clock.nextDayStartTime - clock.localTimeTick < -999) {
    LogWarning("NextDayStartTime ({}) is behind LocalTimeTick ({}). Recalculating.", clock.nextDayStartTime, clock.localTimeTick);
    clock.nextDayStartTime = MidnightAfter(clock.localTimeTick);
  }
  return clock.SecondsTo(clock.nextDayStartTime);
}

int64_t GameTimerManager::SecondsToNextWeek() {
  if (!CheckInstance()) return 0;
  return Instance->SecondsTo(Clock::ToTimeStamp(GetStartOfWeekMonday(Instance->localTimeTick) + chrono::weeks(1)));
}

int64_t GameTimerManager::SecondsToNextMonth() {
  if (!CheckInstance()) return 0;
  // Adding a month to a year and month rolls December over into January of the next year; the
  // final 1 picks the first day.
  return Instance->SecondsTo(Clock::ToTimeStamp(chrono::sys_days((MonthOf(Instance->localTimeTick) + chrono::months(1)) / 1)));
}

int GameTimerManager::GetCurrentMonth() {
  return CheckInstance() ? static_cast<int>(static_cast<unsigned>(MonthOf(Instance->localTimeTick).month())) : 0;
}

// Compares calendar days, not 24 hours: from 23:59 to 00:01 a day has passed.
bool GameTimerManager::DayHasPassed(int64_t startTime) const { return Clock::ToDate(localTimeTick) > Clock::ToDate(startTime); }
// The year takes part in the comparison, so January counts as later than the December before it.
bool GameTimerManager::MonthHasPassed(int64_t startTime) const { return MonthOf(localTimeTick) > MonthOf(startTime); }

bool GameTimerManager::WeekHasPassed(int64_t startTime) const {
  return GetStartOfWeekMonday(localTimeTick) > GetStartOfWeekMonday(startTime);
}

std::string GameTimerManager::GetTimeInDateTimeFormat(int64_t time) {
  if (time < 0) throw std::invalid_argument("Timestamp must be non-negative.");
  const std::tm utc = fmt::gmtime(static_cast<std::time_t>(time / 1000));
  // A time of 0 gives "January 1st, 00:00:00".
  return fmt::format("{0:%B} {1}{2}, {0:%H:%M:%S}", utc, utc.tm_mday, GetDaySuffix(utc.tm_mday));
}

// The key is taken by value because it is used again after the wait, whereas the row is read only
// before it.
Task<> GameTimerManager::CreateNewGameTimerKey(std::string key, const GameTimerData* gameTimerData) {
  LogInfo("CreateNewGameTimerKey");
  auto record = GameTimerSaveData::Find(key);
  const bool existed = record != nullptr;
  if (!existed) {
    record = std::make_shared<GameTimerSaveData>();
    record->KEY = key;
    // Starting the timer stands for one use being spent, so a row with a maximum of 5 begins with
    // 4.
    record->CountRemain = gameTimerData && gameTimerData->MaxCount > 0 ? gameTimerData->MaxCount - 1 : 0;
  }
  const int64_t now = co_await GetServerTimestamp();
  // An existing record may have been removed or replaced during the wait, and then it must not be
  // stamped.
  if (!existed || GameTimerSaveData::Find(key) == record) record->SetTime(now);
}

bool GameTimerManager::SeasonEnded() {
  LogInfo("SeasonEnded");
  const bool hasSeason = LeaderboardManager::Instance && LeaderboardManager::Instance->CurrentSeasonInMS() > 0;
  // The joined season is compared with the clock as a moment in milliseconds, and 0 or less never
  // counts as ended.
  return hasSeason && Instance->joinedSeason > 0 && Instance->localTimeTick >= Instance->joinedSeason && LevelManager::instance;
}

bool GameTimerManager::GameTimerNoRemainingTime(const GameTimerSaveData& record) const {
  LogInfo("GameTimerNoRemainingTime");
  const GameTimerData* row = FindRow<GameTimerData>(record.KEY);
  if (!row) throw DataError("there is no timer row \"" + record.KEY + "\"");
  // Exactly 0 seconds left is not yet over here, while the controller's Tick already treats it as
  // due.
  return row->GetTimeNeed() - GetPassedTime(record.SavedTime) < 0;
}

}  // namespace grimvale
