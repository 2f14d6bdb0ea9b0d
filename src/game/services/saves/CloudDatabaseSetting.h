#pragma once

#include <string>

#include "game/services/Engine.h"

namespace grimvale {

/// The addresses of the backend's databases.
struct CloudDatabaseSetting {
  static constexpr const char* kAssetFolder = "settings";
  static void Describe(Schema<CloudDatabaseSetting>& schema);

  /// The server that holds the databases; blank for the embedded backend.
  std::string serverURL;
  /// The players' saves; required.
  std::string databaseURL;
  /// Copies of saves for testing; optional.
  std::string testDatabaseURL;
  /// The server's status and the required version.
  std::string serverSettingDatabaseURL;
};

}  // namespace grimvale
