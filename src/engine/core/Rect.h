#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min{0.f}, max{0.f};

  static Rect Centered(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at a fraction of the width and of the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// The upright rectangle round this one, once it is transformed.
  Rect Bounds(const Mat4& transform) const {
    const Vec2 reach = glm::abs(Vec2(transform[0]) * Width()) + glm::abs(Vec2(transform[1]) * Height());
    return Centered(transform * Vec4(Center(), 0.f, 1.f), reach);
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
