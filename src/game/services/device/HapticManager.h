#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

enum class HapticType;

/// Turns the game's jolts into vibrations, for a player who has switched them on.
class HapticManager : public Component {
 public:
  void PlayHaptic(HapticType type);

 private:
  void Enabled() override;
};

}  // namespace grimvale
