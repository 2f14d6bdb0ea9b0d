/*
 * Cuts an image's rectangle into polygons for the draw list. DrawTiled falls back on DrawSliced
 * when there is no sprite or the tile is tiny, and DrawSliced hands a partial round fill to
 * DrawPie. Straight pieces go through DrawPatch, which trims them to the filled part and splits
 * them at gradient stops. Fill and gradient are measured over the whole rectangle, so they run on
 * across slices and tiles.
 */
#include "engine/ui/ImageShape.h"

#include "engine/render/sprites/Sprite.h"

namespace engine {

void ImageShape::DrawSliced(DrawList& list, float borderScale) const {
  if (rect.IsEmpty() || fill <= 0) return;
  // The comparison relies on the round directions being declared after the straight ones.
  if (fill < 1 && direction >= FillDirection::Clockwise) return DrawPie(list);
  if (!brush.sprite || brush.sprite->Border() == SliceBorder{}) return DrawPatch(list, brush, rect, {{0, 0}, {1, 1}});

  const SliceBorder& border = brush.sprite->Border();
  const Vec2 low(border.left, border.bottom), high(border.right, border.top), native = brush.sprite->Size();
  // In a rectangle too small for them the borders shrink both ways, so that round corners stay round. A side without a border
  // stretches the whole picture.
  const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
  Brush sliced = brush;
  // With borders of 20 on both sides and a width of 30, room.x is 0.75: each border shrinks to 15
  // and the middle column has no width left.
  sliced.scale = std::min({borderScale, room.x, room.y});
  const std::array<Vec2, 4> at{rect.min, rect.min + low * sliced.scale, rect.max - high * sliced.scale, rect.max};
  const std::array<Vec2, 4> uv{Vec2(0.f), low / native, 1.f - high / native, Vec2(1.f)};
  for (size_t y = 0; y < 3; y++) {
    for (size_t x = 0; x < 3; x++) {
      DrawPatch(list, sliced, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

void ImageShape::DrawTiled(DrawList& list, float scale) const {
  const Vec2 tile = brush.sprite ? brush.sprite->Size() * scale : Vec2(0.f);
  // Also catches the zero tile of a missing sprite before the division below.
  if (tile.x < 4 || tile.y < 4) return DrawSliced(list, 1);
  const int columns = CeilToInt(rect.Width() / tile.x), rows = CeilToInt(rect.Height() / tile.y);
  for (int row = 0; row < rows; row++) {
    for (int column = 0; column < columns; column++) {
      // Tiles start at the top left and may overhang the right and bottom edges, where DrawPatch
      // trims them: a width of 100 takes three tiles of 40, the last cut to 20.
      const Vec2 corner = Vec2(rect.min.x, rect.max.y) + Vec2(column, -row - 1) * tile;
      DrawPatch(list, brush, {corner, corner + tile}, {{0, 0}, {1, 1}});
    }
  }
}

Color ImageShape::ColorAt(Vec2 point) const {
  if (!gradient) return color;
  const int axis = horizontalGradient ? 0 : 1;
  // Subtracting the offset moves a stop at 0.5 to 0.7 for an offset of 0.2, which must agree with
  // the cuts in DrawPatch.
  return color * gradient->Evaluate(InverseLerp(rect.min[axis], rect.max[axis], point[axis]) - gradientOffset);
}

Rect ImageShape::Filled() const {
  if (fill >= 1) return rect;
  switch (direction) {
    case FillDirection::Right: return {rect.min, rect.At({fill, 1})};
    case FillDirection::Left: return {rect.At({1 - fill, 0}), rect.max};
    case FillDirection::Up: return {rect.min, rect.At({1, fill})};
    case FillDirection::Down: return {rect.At({0, 1 - fill}), rect.max};
    default: return rect;
  }
}

void ImageShape::DrawPatch(DrawList& list, const Brush& with, const Rect& patch, const Rect& uv) const {
  const Rect shown = patch.Intersection(Filled());
  if (shown.IsEmpty()) return;
  const auto corner = [&](float x, float y) -> DrawVertex {
    const Vec2 point(x, y);
    // Measured on the untrimmed patch, so that a partial fill crops the picture instead of
    // squeezing it.
    return {{point, 0.f}, uv.At((point - patch.min) / patch.Size()), ColorAt(point)};
  };
  const auto strip = [&](const Rect& part) {
    list.Polygon(with, std::array{corner(part.min.x, part.min.y), corner(part.max.x, part.min.y), corner(part.max.x, part.max.y),
                                  corner(part.min.x, part.max.y)});
  };

  // Colours only blend between corners, so each inner stop of the gradient needs an edge of its own.
  Rect rest = shown;
  if (gradient) {
    const int axis = horizontalGradient ? 0 : 1;
    for (const Gradient::Stop& stop : gradient->stops) {
      const float cut = rect.At(Vec2(stop.at + gradientOffset))[axis];
      // Leaves out slivers of half a unit or less. As `rest` only shrinks from its low end, the
      // stops have to come in ascending order.
      if (cut <= rest.min[axis] + 0.5f || cut >= rest.max[axis] - 0.5f) continue;
      Rect part = rest;
      part.max[axis] = rest.min[axis] = cut;
      strip(part);
    }
  }
  strip(rest);
}

void ImageShape::DrawPie(DrawList& list) const {
  const auto corner = [&](Vec2 uv) -> DrawVertex { return {{rect.At(uv), 0.f}, uv, ColorAt(rect.At(uv))}; };
  const auto rim = [&](float turn) {
    const float side = direction == FillDirection::Clockwise ? 1.f : -1.f;
    const Vec2 way(side * std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the larger component pushes the point from the circle out to the edge of the
    // unit square.
    return corner(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  std::array<DrawVertex, 7> corners{corner(Vec2(0.5f)), rim(0)};
  size_t count = 2;
  // The rectangle's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. A fill of 0.5 passes two of
  // them; with the centre, the start and the end, seven vertices are the most needed.
  for (float turn = 0.125f; turn < fill; turn += 0.25f) corners[count++] = rim(turn);
  corners[count++] = rim(fill);
  Brush whole = brush;
  if (brush.sprite) whole.scale = rect.Width() / brush.sprite->Size().x;
  list.Polygon(whole, std::span(corners).first(count));
}

}  // namespace engine
