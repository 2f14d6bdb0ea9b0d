#pragma once

#include "game/services/Engine.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

NAMED_ENUM(RoutineType, None, Daily, Monthly);

/// A running countdown. A timer with uses has a record while it is not full.
class GameTimerSaveData : public SaveRecord {
 public:
  static void Describe(Schema<GameTimerSaveData>& schema);
  std::string GetCategoryName() const override { return "GameTimers/"; }

  /// The stored record of that key, or null.
  static std::shared_ptr<GameTimerSaveData> Find(std::string_view key);

  /// The last millisecond of the year 9999: a later stamp is damage, and would overflow the time that has passed since.
  static constexpr int64_t LatestTime = 253'402'300'799'999;

  /// A stamp read from the store lies between 1970 and LatestTime, and the count of uses is never negative.
  void Settle() override;
  void SetTime(int64_t startTime);
  void ChangeCountAmount(int amount);
  void RemoveTimer();

  /// When the current period started, in Unix milliseconds of the server.
  int64_t SavedTime = 0;
  int CountRemain = 0;
  /// Stored, but never set.
  grimvale::RoutineType RoutineType = grimvale::RoutineType::None;

  static inline Event<> OnGameTimerSaveDataChanged;
};

}  // namespace grimvale
