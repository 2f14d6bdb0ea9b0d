#pragma once

#include "game/services/Engine.h"

namespace grimvale {

/// Where one bullet of a pattern appears, in the world.
struct FirePointSetting {
  Vec3 spawnPosition{0.f};
  Quat spawnRotation = kNoRotation;
};

}  // namespace grimvale
