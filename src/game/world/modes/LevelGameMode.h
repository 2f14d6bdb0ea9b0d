#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Lets a hand-built level bring a mode that no area row can name.
class LevelGameMode : public Component {
 public:
  static void Describe(Schema<LevelGameMode>& schema);

 private:
  void Enabled() override;

  /// The template that carries the mode and its interface.
  Ref<GameObject> gameModeUI;
};

}  // namespace grimvale
