#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A place on the ground, as x and z.
inline Vec2 OnGround(Vec3 position) { return {position.x, position.z}; }
inline Vec3 InWorld(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// A line on the ground with round ends; a disc when both ends are one point.
struct Stroke {
  /// The distance from its rim, negative inside.
  float DistanceTo(Vec2 point) const {
    const Vec2 along = to - from;
    const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f));
    return Length(point - from - along * t) - radius;
  }
  Vec2 Low() const { return glm::min(from, to) - radius; }
  Vec2 High() const { return glm::max(from, to) + radius; }

  Vec2 from{0}, to{0};
  float radius = 0;
};

}  // namespace engine
