#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Json;

/// Colours that blend along a way from 0 to 1. Without stops it is white.
struct Gradient {
  struct Stop {
    float at = 0;
    Color color;

    bool operator==(const Stop&) const = default;
  };

  /// Reads a list of evenly spaced colours, or of [position, colour] pairs in rising order.
  static Gradient FromJson(const Json& json);

  Color Evaluate(float at) const;
  bool operator==(const Gradient&) const = default;

  std::vector<Stop> stops;
};

}  // namespace engine
