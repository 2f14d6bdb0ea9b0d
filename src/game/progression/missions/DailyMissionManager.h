#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class GameTimerSaveData;

/// Draws six missions each day, lets them count, and lights the dot while something can be collected.
class DailyMissionManager : public Component {
 public:
  static constexpr const char* DAILY_MISSION_JOIN_TIME_KEY = "DailyMissionJoinTime";
  static void Describe(Schema<DailyMissionManager>& schema);

  /// The timer whose stamp is the day that the missions belong to.
  static Task<std::shared_ptr<GameTimerSaveData>> GetDailyMissionJoinTimeSave();
  Task<> CheckForDayPassed();
  /// Forgets the day's missions, chests and experience, and draws anew.
  void RerollMissions();
  void InitializeMissions();
  void RefreshNotificationDot();

  static inline Event<> OnDailyMissionsRerolled;

 private:
  void Enabled() override;
  void Start() override { BeginDay(); }
  Task<> BeginDay();
  void ShowObjectiveReachedNotification() { RefreshNotificationDot(); }

  Ref<GameObject> notificationDot;
  /// A day check is waiting for the server.
  bool checking = false;
};

}  // namespace grimvale
