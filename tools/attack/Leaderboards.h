#pragma once

#include <string>

#include "attack/Connection.h"

namespace grimvale::attack {

/// Puts so many entries into a branch of the leaderboard, a row for each as a season's close leaves them, straight into the
/// store, which is much quicker than sending them. Their identifiers sort apart from any that a device claims.
void PutEntries(const std::string& database, const std::string& branch, int count);
/// Removes them again: the scenarios on PostgreSQL share one database.
void RemoveEntries(const std::string& database, const std::string& branch);

/// What a game's start read of the leaderboard: the names of its branches, the running season's end, and both seasons' entries
/// a page at a time.
struct StartReads {
  /// Whether every read was answered; a 503 is none.
  bool answered = false;
  /// The end of the previous season, or -1.
  int64_t previous = -1;
  int currentEntries = 0, previousEntries = 0;
  /// How long the names, and each season's pages, took in all.
  double namesMs = 0, currentMs = 0, previousMs = 0;
};
StartReads ReadLikeAStart(Session& session, const Player& player);

}  // namespace grimvale::attack
