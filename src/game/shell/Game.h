#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "game/services/Stage.h"

namespace grimvale {

struct LaunchOptions {
  /// Where the save, the preferences and the reports live.
  Path dataFolder;
  /// A server's address; empty for the one in the settings, or else the embedded backend.
  std::string backendUrl;
  /// Makes the embedded backend's time start here and advance with the frames alone.
  std::optional<int64_t> startTime;
  /// The template that holds everything else.
  std::string rootTemplate = "Game";
};

/// One run of the game, without its window: content, scene and backend. Ending it is a normal quit.
class Game {
 public:
  /// When the data folder or its store cannot be used, the game starts to say so, and every request to the backend fails. Throws
  /// a ContentRefused when the content that start-up needs is missing or damaged.
  explicit Game(LaunchOptions options);
  ~Game();

  /// Makes the first objects. Whatever they should find in the scene (a window's size, a sound device) comes before this.
  void Begin();

  LaunchOptions options;
  Assets assets;
  Scene scene{assets};

 private:
  Stage stage{scene};
};

}  // namespace grimvale
