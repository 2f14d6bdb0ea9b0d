#pragma once

#include <string>

#include "backend/service/Leaderboard.h"
#include "backend/service/Tree.h"

namespace backend {

/// What the service does with a player's save tree as a whole. The blacklist is kept apart from the trees, so that it outlasts
/// their deletion, and is mirrored into each player record.
class Players {
 public:
  explicit Players(Transaction& rows);

  /// Deletes the tree and the entries in all seasons.
  void Remove(const std::string& identifier);
  /// Deletes the tree, and gives its entries and its blacklisting to the heir.
  void HandOver(const std::string& identifier, const std::string& heir);
  void SetBlacklisted(const std::string& identifier, bool listed);
  /// Undoes whatever a write did to the player record's `isBlackListed`.
  void MirrorBlacklist(const std::string& identifier);
  /// The rows of the player record, from which `ProfileJson` makes what other players may see.
  Tree::Found FetchRecord(const std::string& identifier) const;
  bool IsBlacklisted(const std::string& identifier) const;
  /// The "PlayerSave" category with only what other players may see. It reads the whole record, so it waits until the store
  /// is free for others.
  static std::string ProfileJson(const Tree::Found& record, bool blacklisted);

 private:
  Transaction& rows;
  Tree saves;
  Leaderboard leaderboard;
};

}  // namespace backend
