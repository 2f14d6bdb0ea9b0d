#pragma once

#include <memory>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

class AbilityManager;
class AnalyticsATTListener;
class CrashReportingInit;
class GameDataManager;
class GameTimerManager;
class LevelManager;
class RoutineManager;
class UIController;
struct CloudDatabaseSetting;
struct CloudError;
struct LeaderboardSetting;

/// Leads the start-up, from the first frame by way of the splash screen to the first playable one.
class GameManager : public Component {
 public:
  static void Describe(Schema<GameManager>& schema);

  static constexpr const char* kVersion = "1.0.0";
  static inline Ref<GameManager> Instance;

  /// The tables are loaded; the saves are ready for use; the first area is being built; a save was copied for testing.
  static inline Event<> OnGameDataInitialized, OnAllSaveLoadedCompleted, OnGameStart, OnSaveDataCloned;
  /// A record type has loaded: its name, and the share of all types that have.
  static inline Event<const std::string&, float> BroadCastAnyHandlerLoaded;

  /// Loads the player's save and then starts the game.
  void LoadCloudSaveData();
  void LoadCrashReporting();
  /// The stored identifier, or a new one that is stored at once.
  std::string SetPlayerPrefGUID();
  /// Gives hero 0, his weapon and the starter piece.
  static void CreateNewSave();
  /// The season's reset. Currencies, heroes and equipment stay.
  static void ResetAccount();
  /// For developers: copies a save to the test database and makes it this device's.
  Task<> CloneUserAccountFromLiveToTest(std::string sourceUDID, std::string targetUDID);

  bool IsNewSave() const { return isNewSave; }
  /// Whether OnAllSaveLoadedCompleted has been raised.
  bool AreSavesReady() const { return savesReady; }
  void SetGamePauseState(bool paused) { gamePaused = paused; }

  /// Set while the game-over view shows; timed modes stand still.
  bool gamePaused = false;
  const CloudDatabaseSetting* cloudDatabaseSetting = nullptr;

 private:
  void Enabled() override;
  Task<> LoadGameData();
  Task<> LeaveSignedOut();
  Task<> OnAllSaveLoaded();
  /// Whether the loaded save, which must not be played, was refused.
  bool RefuseNewerSave();
  Task<> StartGame(bool kitIsDue);
  /// Stops a start whose read failed with what waiting cannot mend, and says so.
  void RefuseStart(const CloudError& error);

  const LeaderboardSetting* leaderboardSetting = nullptr;
  Ref<CrashReportingInit> crashReportingInit;
  Ref<AbilityManager> abilityManager;
  Ref<AnalyticsATTListener> analytics;
  Ref<UIController> uiController;
  Ref<GameTimerManager> gameTimeManager;
  Ref<RoutineManager> routineManager;
  Ref<LevelManager> levelManager;
  Ref<Text> guidText, gameVersionText;

  std::shared_ptr<GameDataManager> gameDataManager;
  bool isNewSave = false, savesReady = false;
  int loadProgress = 0;
};

}  // namespace grimvale
