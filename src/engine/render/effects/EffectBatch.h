#pragma once

#include <span>

#include "engine/core/Enum.h"
#include "engine/render/sprites/DrawList.h"

namespace engine {

/// How a flat picture is turned. Camera: square to the view. Upright: its top toward the sky. Along: its top toward where it
/// moves or its object points, and its face to the camera. Ground: lying flat, its top toward its object's front, under
/// everything that stands. Flat: the same, but drawn with the other sprites, so that it may hover.
NAMED_ENUM(Facing, Camera, Upright, Along, Ground, Flat);

/// One picture in space.
struct EffectQuad {
  Vec3 position{0};
  Vec2 size{1};
  Color color;
  Facing facing = Facing::Camera;
  /// Where its top points, when it faces Along, Ground or Flat.
  Vec3 direction = kForward;
  /// A further turn in its own plane, clockwise, in degrees.
  float angle = 0;
  /// The point of the picture, from its bottom (0) to its top (1), that lies at `position`.
  float pivot = 0.5f;
};

/// A point along a ribbon.
struct RibbonPoint {
  Vec3 position{0};
  float width = 0;
  Color color;
};

/// Turns pictures and ribbons in space into the triangles of a draw list, for one point of view.
class EffectBatch {
 public:
  /// Standing pictures are moved `lift` toward the viewer, so that the model they belong to does not cut through them.
  EffectBatch(DrawList& list, Vec3 right, Vec3 up, Vec3 forward, float lift = 0)
      : list(list), right(right), up(up), forward(forward), lift(lift) {}

  void Quad(const Brush& brush, const EffectQuad& quad);
  /// A band through the points that faces the viewer, or lies flat. The picture's middle row runs across it.
  void Ribbon(const Brush& brush, std::span<const RibbonPoint> points, bool flat);
  /// A band between two edges: a swept blade, or a ring.
  void Band(const Brush& brush, const DrawVertex& left, const DrawVertex& right, const DrawVertex& nextLeft,
            const DrawVertex& nextRight);

 private:
  DrawList& list;
  Vec3 right, up, forward;
  float lift;
};

}  // namespace engine
