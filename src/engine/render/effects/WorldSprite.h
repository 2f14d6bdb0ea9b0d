#pragma once

#include "engine/render/effects/Effect.h"

namespace engine {

/// A picture at its object: a glow, a blob shadow, a telegraph, a map icon. It takes the object's scale: x and y when it
/// stands, x and z when it lies flat or points along.
class WorldSprite : public Effect {
 public:
  static void Describe(Schema<WorldSprite>& schema);

  void Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const override;

  /// A plain rectangle without one.
  const Sprite* sprite = nullptr;
  Color color;
  /// Its width, and its height over that.
  float size = 1, aspect = 1;
  Facing facing = Facing::Camera;
  /// From the object's origin, in its space.
  Vec3 at{0};
  /// The point of the picture, from bottom (0) to top (1), that lies there.
  float pivot = 0.5f;
  /// Its turn in its own plane, and degrees a second on top of that.
  float angle = 0, spin = 0;
  /// The share by which its size swells and shrinks, and how many times a second.
  float pulse = 0, pulseRate = 1;
  /// Adds light instead of covering.
  bool additive = false;
};

}  // namespace engine
