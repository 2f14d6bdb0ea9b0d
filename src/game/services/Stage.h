#pragma once

#include "game/services/Engine.h"

namespace grimvale {

/// Names the scene that the game runs in, for the code that lives in no component: formulas, records and static helpers.
/// The program makes one beside its scene; components use their own GetScene.
class Stage {
 public:
  explicit Stage(Scene& scene);
  ~Stage();
  Stage(const Stage&) = delete;

  static Scene& GetScene();
  static Assets& GetAssets();
};

}  // namespace grimvale
