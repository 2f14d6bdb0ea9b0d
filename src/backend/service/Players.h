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
  /// The "PlayerSave" category with only what other players may see.
  std::string PublicProfile(const std::string& identifier) const;

 private:
  bool IsBlacklisted(const std::string& identifier) const;

  Transaction& rows;
  Tree saves;
  Leaderboard leaderboard;
};

}  // namespace backend
