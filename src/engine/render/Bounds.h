#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box. It is empty until a point is added.
struct Bounds {
  Vec3 min{kInfinity}, max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  /// The least box that holds this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

/// The volume that a camera sees. Its tests may say yes for something just outside a corner.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(const Bounds& box) const;
  bool Touches(Vec3 center, float radius = 0) const;

 private:
  /// They face inward.
  std::array<Vec4, 6> planes;
};

}  // namespace engine
