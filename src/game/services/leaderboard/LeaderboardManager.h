#pragma once

#include <functional>
#include <vector>

#include "backend/Request.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "game/services/Engine.h"

namespace grimvale {

struct LeaderboardSetting;

/// What the game knows of the season leaderboard. A season is named by its end, in Unix milliseconds; -1 means not loaded.
class LeaderboardManager : public Tracked {
 public:
  struct LeaderboardPlayerInfo {
    std::string guid;
    /// The tier that the player reached, and when.
    int value = 0;
    int64_t completeTime = 0;
  };
  using Entries = std::vector<LeaderboardPlayerInfo>;

  static constexpr size_t kKeptEntries = 61;
  static inline Ref<LeaderboardManager> Instance;

  static Task<> Initialize(const LeaderboardSetting* setting);
  /// The ranking order: a higher tier first, and then an earlier time.
  static bool RanksBefore(const LeaderboardPlayerInfo& a, const LeaderboardPlayerInfo& b);
  static std::string GetCurrentLeaderboardKey() { return "CurrentInfo/"; }

  const backend::Address& DatabaseReference() const { return root; }
  /// 0 when the database has no season.
  int64_t CurrentSeasonInMS() const { return currentSeasonInMS; }
  Task<int64_t> GetCurrentSeason();
  /// The latest closed season; -1 when there is none.
  Task<int64_t> GetPreviousSeason();
  /// Returns at once while another forced refresh runs.
  Task<> ForceRefreshCurrentSeasonInfo();
  Task<> LoadAllData();

  /// The best of the current season, in ranking order.
  Entries GetLeaderboardPlayerInfos() const { return leaderboardPlayerInfos; }
  /// All of the previous season, in the database's order.
  Entries GetPreviousLeaderboardPlayerInfos() const { return previousLeaderboardPlayerInfo; }
  /// The player's own tier; 0 without an entry.
  int GetCurrentValue() const;

  Task<> SaveCurrentSeasonToPlayerSaveData();
  /// An entry that the server makes wait is sent again until it is taken, replaced by a later one, or its season is over.
  Task<> SetLeaderboardValue(int newScore);
  /// For a new highest end-game tier: joins the season if need be and scores it, unless the player's season is over.
  Task<> ReportTier(int tier);

 private:
  Task<Json> Read(std::string path) const;
  /// Hands each page of a branch's entries to `take`. False, having logged it, when the backend refuses to send the branch.
  Task<bool> ReadEntries(std::string path, std::function<void(Entries)> take) const;
  /// 0 when there is no season, or none that can be read.
  Task<int64_t> ReadSeasonEnd() const;

  backend::Address root;
  int currentValue = -1;
  int64_t currentSeasonInMS = -1, previousSeason = -1;
  Entries leaderboardPlayerInfos, previousLeaderboardPlayerInfo;
  bool gettingNewSeason = false;
  /// Counts the own entry's writes, so that one that waits knows when a later one has replaced it.
  int entryWrites = 0;
};

}  // namespace grimvale
