#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Builds areas and the hero in them.
class LevelManager : public Component {
 public:
  static inline Event<> OnDungeonNavmeshCreated;
};

}  // namespace grimvale
