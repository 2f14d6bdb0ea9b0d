#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

struct GameTimerData;
class GameTimerSaveData;

/// The game's "now": the server's time, advanced by real time between two readings. Times are Unix milliseconds; the calendar is
/// UTC's, with weeks from Monday.
class GameTimerManager : public Component {
 public:
  static inline Ref<GameTimerManager> Instance;

  /// Publishes the instance and starts the clock.
  Task<> Initialize();
  /// 0 while there is no save store.
  static Task<int64_t> GetServerTimestamp();

  /// 0 until the clock has started.
  int64_t LocalTimeTick() const { return localTimeTick; }
  int64_t GameStartTimeStamp() const { return gameStartTimeStamp; }
  int64_t NextDayStartTime() const { return nextDayStartTime; }
  /// Whole seconds since then.
  int64_t GetPassedTime(int64_t startTime) const { return (localTimeTick - startTime) / 1000; }

  // Before the clock exists these log an error and give 0.
  static int64_t SecondsToNextDay();
  static int64_t SecondsToNextWeek();
  static int64_t SecondsToNextMonth();
  /// From 1 to 12.
  static int GetCurrentMonth();

  bool DayHasPassed(int64_t startTime) const;
  bool WeekHasPassed(int64_t startTime) const;
  bool MonthHasPassed(int64_t startTime) const;
  /// "January 1st, 00:00:00". Throws for a negative time.
  static std::string GetTimeInDateTimeFormat(int64_t time);

  /// Stamps the record of that key with the server's time, making it first if need be, with one use taken. The row may be null.
  /// A record that is removed in the meantime stays removed.
  static Task<> CreateNewGameTimerKey(std::string key, const GameTimerData* gameTimerData);
  bool GameTimerNoRemainingTime(const GameTimerSaveData& record) const;

  /// Whether the season that the player joined is over.
  static bool SeasonEnded();

  /// Once for each second of real time.
  Event<> OnTicked;
  /// After a resume has read the server's time again.
  Event<> OnApplicationResumed;

 private:
  static bool CheckInstance();

  void Update() override;
  void Paused(bool paused) override;
  Task<> Resume();
  void SetNow(int64_t serverTime);
  void CopyJoinedSeason();
  int64_t SecondsTo(int64_t time) const { return std::max<int64_t>(0, (time - localTimeTick) / 1000); }

  int64_t gameStartTimeStamp = 0, localTimeTick = 0, nextDayStartTime = 0, joinedSeason = 0;
  /// What has passed beyond the last whole millisecond.
  double fraction = 0;
  float timer = 0;
  bool applicationPaused = false;
};

}  // namespace grimvale
