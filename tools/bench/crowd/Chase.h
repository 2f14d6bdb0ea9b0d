#pragma once

#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Time.h"

namespace grimvale {

/// The chase that both the engine and the bare libraries play: a pillared hall, a quarry that runs in a circle, chasers that
/// start all over, and shots that fly out from the quarry.
struct Chase {
  static constexpr float kHall = 60.f, kChaserSpeed = 3.5f, kChaserRadius = 0.5f, kShotRadius = 0.3f;

  static engine::Shape Ground() { return engine::Shape::Box({0.f, -0.5f, 0.f}, {kHall / 2, 0.5f, kHall / 2}); }
  static std::vector<engine::Shape> Pillars();
  static engine::Vec3 ChaserStart(int index, int count);
  static engine::Vec3 QuarryAt(float seconds);
  static engine::Vec3 ShotAt(int index, float seconds);
};

}  // namespace grimvale
