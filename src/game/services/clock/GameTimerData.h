#pragma once

#include "game/data/tables/IGameData.h"
#include "game/services/Engine.h"

namespace grimvale {

/// The period and the uses of a named countdown.
struct GameTimerData : IGameData {
  static void Describe(Schema<GameTimerData>& schema);

  /// The period in seconds.
  int64_t GetTimeNeed() const { return Seconds + 60 * Minutes + 3600 * Hours + 86400 * Days; }

  int64_t Seconds = 0, Minutes = 0, Hours = 0, Days = 0;
  /// The uses that it refills up to; 0 or less for a plain countdown.
  int MaxCount = 0;
  /// One period refills every missing use.
  bool RefillCountToMax = false;
  /// A timer without uses runs only while its controller's condition holds.
  bool CustomCondition = false;
};

}  // namespace grimvale
