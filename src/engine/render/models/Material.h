#pragma once

#include "engine/core/Color.h"

namespace engine {

template <class T>
class Schema;

/// A look that takes the place of a model's own, such as stone.
struct Material {
  static constexpr const char* kAssetFolder = "materials";
  static void Describe(Schema<Material>& schema);

  /// How much of the model's own hues is left; at 0 it is a pale grey.
  float saturation = 1;
  /// Multiplies the colours.
  Color tint;
  /// Is added after lighting.
  Color emission = kBlack;
};

/// Colours that one renderer lays over its material.
struct ColorBlock {
  /// Multiplies the colours.
  Color tint;
  /// Is added after lighting.
  Color emission = kBlack;
};

}  // namespace engine
