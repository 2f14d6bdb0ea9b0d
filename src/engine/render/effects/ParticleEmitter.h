#pragma once

#include <vector>

#include "engine/render/effects/EffectBatch.h"

namespace engine {

class Random;
template <class T>
class Schema;

/// A number drawn anew each time, between two.
struct Spread {
  float Draw(Random& random) const;

  float low = 0, high = 0;
};

/// Evenly spaced values over a way from 0 to 1; `fallback` when there are none.
template <class T>
T Along(const std::vector<T>& values, float t, T fallback) {
  if (values.size() < 2) return values.empty() ? fallback : values[0];
  const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
  const size_t index = std::min(static_cast<size_t>(place), values.size() - 2);
  return Lerp(values[index], values[index + 1], place - static_cast<float>(index));
}

/// Where particles start, and which way they fly. Cone: from a ball of `radius`, within `spread` degrees of `direction`. Ring:
/// from a flat circle, outward, and up by as much as `spread`. Burst: evenly outward in the x-y plane, for the canvas.
NAMED_ENUM(EmitterShape, Cone, Ring, Burst);

/// One kind of particle of an effect, and when it is made. Lengths are in the object's units and times in seconds.
struct ParticleEmitter {
  static void Describe(Schema<ParticleEmitter>& schema);

  bool IsEndless() const { return duration <= 0.f && (rate > 0.f || perUnit > 0.f || every > 0.f); }

  /// Plain squares without one.
  const Sprite* sprite = nullptr;
  /// How many appear at once, at the start.
  int count = 0;
  /// How many follow each second, and for each unit that the object moves.
  float rate = 0, perUnit = 0;
  float delay = 0;
  /// How long `rate` and `perUnit` go on; 0 is until the effect is stopped.
  float duration = 0;
  /// Repeats `count` at this interval, within the duration.
  float every = 0;
  Spread life{0.5f, 0.5f};

  EmitterShape shape = EmitterShape::Cone;
  Vec3 at{0};
  float radius = 0;
  /// Scatters the start over a box of this size.
  Vec3 box{0};
  Vec3 direction = kUp;
  float spread = 0;
  Spread speed;
  /// Downward acceleration; negative rises.
  float gravity = 0;
  /// How quickly it loses speed: at 5, most is gone in half a second.
  float drag = 0;
  /// The acceleration of an aimless drift.
  float wander = 0;
  /// Degrees a second round the effect's upright axis.
  float orbit = 0;
  /// Particles move with the object instead of staying where they were made.
  bool local = false;

  Spread size{1, 1};
  /// Multiplies the size over its life.
  std::vector<float> grow;
  /// Height over width; negative flips the picture.
  float aspect = 1;
  /// The point of the picture, from bottom (0) to top (1), that lies at the particle.
  float pivot = 0.5f;
  Facing facing = Facing::Camera;
  /// Its turn at the start, and degrees a second from then on.
  Spread angle, spin;
  /// Over its life.
  std::vector<Color> color;
  /// Multiplies the alpha over its life.
  std::vector<float> fade;
  /// Adds light instead of covering.
  bool additive = false;
};

}  // namespace engine
