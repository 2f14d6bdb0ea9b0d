#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "game/services/Engine.h"

namespace grimvale {

class GameDataManager;

/// The content that the game cannot start without: its fonts, texts and layers, the settings, the templates that code makes
/// by name, and every table. All of it is loaded before the first object is made, so that a missing or damaged file is named
/// at once, and nothing later finds a hole where an asset or a table should be.
struct StartingContent {
  /// One line for each fault, naming the file and the place in it; every line has been logged as an error too. Empty when all
  /// is sound.
  std::vector<std::string> problems;
  /// Every table, loaded. Start-up takes them over instead of reading them again.
  std::shared_ptr<GameDataManager> tables;
  /// Whether everything was loaded, if with wrong cells in some tables, so that the rest of the content can be looked at.
  bool usable = true;
};

/// `dataFolder` is where a table that the content lacks may lie instead; `rootTemplate` is where the run begins.
StartingContent LoadStartingContent(Assets& assets, const Path& dataFolder, std::string_view rootTemplate = "Game");

/// A start that the content does not allow. The lines name the files.
struct ContentRefused : std::runtime_error {
  explicit ContentRefused(std::vector<std::string> problems);
  std::vector<std::string> problems;
};

}  // namespace grimvale
