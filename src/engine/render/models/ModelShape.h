#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

/// One line of a model's "shapes". docs/content/models.md explains each field.
struct ModelShape {
  enum class Kind { Ball, Box, Cylinder, Cone, Rock, Bush, Torus, Tube, Lathe, Plate };

  /// Throws a DataError. Colours and bones are left for the model to look up.
  static ModelShape Read(const Json& json);

  Kind kind = Kind::Ball;
  /// The full size; for a torus, its diameter and thickness.
  Vec3 size{1};
  /// Of a tube, a lathe or a plate.
  std::vector<Vec4> points;
  Vec3 scale{1}, turn{0}, at{0};
  int ring = 1;
  bool mirror = false;
  /// Names or "#rrggbb". Without an end colour, the one colour is shaded toward the bottom.
  std::string color = "#ffffff", endColor;
  float taper = 1, star = 0, round = 0.25f, depth = 0.08f, leaf = 0.4f, glow = 0, shine = 0;
  /// At 0 the level of detail decides, and the shape is smooth.
  int sides = 0;
  bool ink = true;
  int bone = 0, mirroredBone = 0;
};

}  // namespace engine
