#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/CellShape.h"

namespace engine {

class Json;

/// The recipe of an icon: a glyph under a gradient, inked, and fitted to a square or to a piece's shape.
struct Icon {
  /// Throws a DataError for an unknown or malformed member.
  static Icon Read(const Json& line);

  Vec2 NativeSize() const { return shape ? shape->NativeSize() : Vec2(size); }
  /// Draws the glyph, given as SVG path data.
  Bitmap Paint(std::string_view path, Int2 texels) const;

  /// The glyph's name in the collection.
  std::string glyph;
  /// The gradient. "color" is both colours, or the bottom one alone, which then pales toward the top.
  Color top = kWhite, bottom = Color::Hex(0xD4D0EC);
  /// The side of a square icon, in native pixels.
  float size = 128;
  /// Makes it the icon of a grid piece instead.
  std::optional<CellShape> shape;
  /// Degrees clockwise. Without it, a piece's glyph takes the turn at which it is largest.
  std::optional<float> turn;
  /// Mirrors the glyph from left to right before it is turned.
  bool flip = false;
  /// The colour of a framed plate behind the glyph.
  std::optional<Color> plate;
};

}  // namespace engine
