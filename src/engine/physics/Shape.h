#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box in the world.
struct WorldBounds {
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  Vec3 min{0.f}, max{0.f};
};

/// Where a ray or a swept sphere first touches a shape.
struct ShapeHit {
  /// On the shape's surface.
  Vec3 point{0.f};
  Vec3 normal{0.f};
  /// How far the ray, or the sphere's centre, travelled.
  float distance = 0.f;
};

/// A convex volume in the world: everything within `radius` of an oriented box. That one form is a sphere when the box is a
/// point, a capsule when it is a line, and a plain box when the radius is 0.
struct Shape {
  static Shape Sphere(Vec3 center, float radius) { return {center, kNoRotation, Vec3(0.f), std::abs(radius)}; }
  static Shape Box(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation) {
    return {center, rotation, glm::abs(halfExtents), 0.f};
  }

  bool IsFinite() const;
  WorldBounds Bounds() const;
  /// The point itself when it is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  /// Touching counts.
  bool Overlaps(const Shape& other) const;
  /// Sweeps a sphere, or a ray for a radius of 0, along a unit direction. One that starts inside hits nothing.
  std::optional<ShapeHit> Cast(Vec3 origin, float sweptRadius, Vec3 direction, float maxDistance) const;

  bool operator==(const Shape&) const = default;

  Vec3 center{0.f};
  Quat rotation = kNoRotation;
  Vec3 halfExtents{0.f};
  float radius = 0.f;
};

}  // namespace engine
