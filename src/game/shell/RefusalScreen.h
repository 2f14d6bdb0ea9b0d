#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/services/Engine.h"

namespace grimvale {

/// What the player sees instead of the game when the content that it starts from is missing or damaged: the files at fault,
/// and a way out. It is built from nothing of the content, which is what it complains about, and draws with a system font.
class RefusalScreen {
 public:
  explicit RefusalScreen(std::vector<std::string> problems);

  /// Makes the screen's objects; the scene should know its window's size by then.
  void Begin();

  Assets assets;
  Scene scene{assets};

 private:
  std::vector<std::string> problems;
};

}  // namespace grimvale
