#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// The setting that cycles through the minimap's styles.
class MiniMapPreference : public Component {
 public:
  static inline Event<> OnMiniMapViewToggled;
};

}  // namespace grimvale
