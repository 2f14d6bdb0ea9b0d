#pragma once

#include <string>

#include "game/services/Engine.h"

namespace grimvale {

struct LeaderboardSetting {
  static constexpr const char* kAssetFolder = "settings";
  static void Describe(Schema<LeaderboardSetting>& schema);

  /// The address of the leaderboard database.
  std::string dataUrl;
};

}  // namespace grimvale
