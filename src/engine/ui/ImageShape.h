#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Gradient.h"
#include "engine/core/Rect.h"
#include "engine/render/sprites/DrawList.h"

namespace engine {

/// The way in which an image grows as its fill amount rises. The round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// Turns a picture in a rectangle into triangles: sliced, tiled, cut at a fill amount and tinted.
struct ImageShape {
  /// Stretches the picture, but for its slice border, whose size is multiplied by `borderScale`.
  void DrawSliced(DrawList& list, float borderScale) const;
  /// Repeats the picture from the top left, at its native size times `scale`.
  void DrawTiled(DrawList& list, float scale) const;

  Brush brush;
  Rect rect;
  Color color;
  /// Multiplies the colour, from the bottom or the left.
  const Gradient* gradient = nullptr;
  bool horizontalGradient = false;
  float gradientOffset = 0;
  FillDirection direction = FillDirection::Right;
  float fill = 1;

 private:
  Color ColorAt(Vec2 point) const;
  /// What a straight fill leaves of the rectangle.
  Rect Filled() const;
  void DrawPatch(DrawList& list, const Brush& with, const Rect& patch, const Rect& uv) const;
  void DrawPie(DrawList& list) const;
};

}  // namespace engine
