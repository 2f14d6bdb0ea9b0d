#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Shader;
template <class T>
class Schema;

/// The colours of a place's light. Channels may exceed 1.
struct LightPalette {
  static void Describe(Schema<LightPalette>& schema);

  /// The light round the hero, and beyond it.
  Vec3 pool{1.14f, 1.04f, 0.86f}, night{0.22f, 0.33f, 0.62f};
  /// What faces away from the sun is multiplied by `shade`, and its edge gains `rim`.
  Vec3 shade{0.52f, 0.52f, 0.76f}, rim{0.2f, 0.36f, 0.5f};
};

/// The light of one picture: a warm pool, the night beyond it, and four lamps.
struct Lighting {
  struct Lamp {
    Vec3 position{0}, color{0};
    float reach = 1;
  };

  /// Sets the uniforms of "light.glsl", with uShadeColor and uRimColor.
  void Apply(Shader& shader) const;

  LightPalette palette;
  Vec3 poolCenter{0};
  /// The night begins at the inner radius and is complete at the outer. Unless they are set, the pool covers everything.
  float innerRadius = 1e5f, outerRadius = 2e5f;
  std::array<Lamp, 4> lamps;
};

}  // namespace engine
