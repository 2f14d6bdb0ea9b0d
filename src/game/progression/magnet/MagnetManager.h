#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// The boost during which drops fly to the hero by themselves.
class MagnetManager : public Component {
 public:
  static bool IsMagnetActive() { return magnetActive; }

 private:
  static inline bool magnetActive = false;
};

}  // namespace grimvale
