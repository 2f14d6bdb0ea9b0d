/*
 * Starts the services in order of dependence when the component starts. The save handler comes
 * first because loading the leaderboard asks it for the player's guid, and the clock's server time
 * needs a save store. The remaining steps run as a task that awaits the clock, then the
 * leaderboard, and finally activates the view.
 */
#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/leaderboard/LeaderboardSetting.h"
#include "game/services/leaderboard/LeaderboardView.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/CloudRelatedDataHandler.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

/// Shows the leaderboard without the game, by starting what it stands on in order: saves, clock, leaderboard store, screen.
class LeaderboardLoaderExample : public Component {
 public:
  static void Describe(Schema<LeaderboardLoaderExample>& schema) {
    schema.Field("guid", &LeaderboardLoaderExample::guid);
    schema.Field("cloudDatabaseSetting", &LeaderboardLoaderExample::cloudDatabaseSetting);
    schema.Field("leaderboardSetting", &LeaderboardLoaderExample::leaderboardSetting);
    schema.Field("gameTimerManager", &LeaderboardLoaderExample::gameTimerManager);
    schema.Field("leaderboardView", &LeaderboardLoaderExample::leaderboardView);
  }

 private:
  void Start() override {
    // The callbacks capture their own copy of the guid, so they don't depend on this component
    // when they run later.
    SaveHandler::Initialize(
        guid, cloudDatabaseSetting, [id = guid](const std::string& name) { LogInfo("loaded {} {}", name, id); },
        [id = guid] { LogInfo("loaded all: {}", id); },
        {std::make_shared<CloudRelatedDataHandler<PlayerSaveData>>(),
         std::make_shared<CloudRelatedDataHandler<CurrencySaveData>>(),
         std::make_shared<CloudRelatedDataHandler<TetrisEquipmentSaveData>>()});
    // Start doesn't wait for this task, so it can return before the screen is shown.
    ShowScreen();
  }

  Task<> ShowScreen() {
    co_await gameTimerManager->Initialize();
    // Returns after the season and its entries have been loaded, unless a manager instance already
    // exists.
    co_await LeaderboardManager::Initialize(leaderboardSetting);
    // Comes last, so the view becomes active only after both awaits have finished; if either
    // throws, it isn't activated here.
    leaderboardView->Object().SetActive(true);
  }

  /// The player whose view it is.
  std::string guid;
  const CloudDatabaseSetting* cloudDatabaseSetting = nullptr;
  const LeaderboardSetting* leaderboardSetting = nullptr;
  Ref<GameTimerManager> gameTimerManager;
  Ref<LeaderboardView> leaderboardView;
};

REGISTER_CLASS(LeaderboardLoaderExample);

}  // namespace grimvale
