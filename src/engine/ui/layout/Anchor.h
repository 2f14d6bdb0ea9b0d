#pragma once

#include "engine/core/Rect.h"

namespace engine {

class Json;

/// The part of its parent that a rectangle holds on to, as fractions from the bottom left: a point, an edge or an area.
struct Anchor {
  /// Reads a preset such as "top-left", "bottom-stretch" or "stretch", a point [x, y], or an area [minX, minY, maxX, maxY].
  static Anchor FromJson(const Json& json);

  Vec2 min{0.5f}, max{0.5f};
};

/// A distance from each side of a rectangle.
struct Edges {
  /// Reads one number for all sides, [horizontal, vertical], or [left, top, right, bottom].
  static Edges FromJson(const Json& json);

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Sum() const { return Low() + High(); }
  Rect Inset(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }

  float left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace engine
