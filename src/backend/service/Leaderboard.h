#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/service/Tree.h"

namespace backend {

/// The seasons and the players' entries in them.
class Leaderboard {
 public:
  explicit Leaderboard(Transaction& rows);

  /// Whether the JSON is a text of a 32-bit value, ":" and a 64-bit time.
  static bool IsEntry(const std::string& json);

  bool HasSeasonEnded(int64_t now) const;
  /// Moves the entries to the branch of the season's end, and sets the first end in step with it that lies after `now`.
  void CloseSeason(int64_t now, std::chrono::milliseconds length);

  bool HasEntry(const std::string& identifier) const;
  void RemoveEntries(const std::string& identifier);
  void MoveEntries(const std::string& identifier, const std::string& heir);

 private:
  /// 0 when there is no season.
  int64_t SeasonEnd() const;
  /// The branches that hold entries.
  std::vector<std::string> Seasons() const;

  Tree tree;
};

}  // namespace backend
