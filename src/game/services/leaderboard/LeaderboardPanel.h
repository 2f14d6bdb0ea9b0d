#pragma once

#include "engine/scene/Component.h"
#include "game/services/leaderboard/LeaderboardManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class PlayerSaveData;
struct CloudDatabaseSetting;

/// One entry of the leaderboard. It fetches its player's name and hero, and then shows itself or hides for good.
class LeaderboardPanel : public Component {
 public:
  static void Describe(Schema<LeaderboardPanel>& schema);

  void SetUp(const LeaderboardManager::LeaderboardPlayerInfo& entry);
  /// From 0.
  void SetRank(int rank);
  LeaderboardManager::LeaderboardPlayerInfo GetLeaderboardPlayerInfo() const { return leaderboardPlayerInfo; }
  /// Whether its player is shown.
  bool IsNamdLoaded() const { return nameLoaded; }
  /// Whether the load has ended, well or not.
  bool HasSettled() const { return loading.IsDone(); }

  Task<bool> TryLoadFromLiveServer(std::string guid);
  /// For developers: falls back on the test database.
  Task<bool> TryLoadFromBothServers(std::string guid);

 private:
  Task<bool> TryLoadPlayerData(std::string guid, std::string address);
  void SetView(const PlayerSaveData& player, const std::string& guid, bool isTestServer);

  Ref<Text> playerGUIDText, playerNameText, scoreText, rankText, completeTimeText;
  /// Shown on the player's own row, and for a save of the test database.
  Ref<GameObject> youFrameRoot, isTestServerIcon;
  Ref<Image> heroPortrait;
  const CloudDatabaseSetting* cloudDatabaseSetting = nullptr;

  LeaderboardManager::LeaderboardPlayerInfo leaderboardPlayerInfo;
  Task<bool> loading;
  bool nameLoaded = false;
};

}  // namespace grimvale
