#pragma once

#include <span>
#include <vector>

#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/CellShape.h"

namespace engine {

/// How a glyph lies in its icon: turned clockwise about its origin, then scaled, then moved. Y is down.
struct GlyphFit {
  float turn = 0, scale = 0;
  Vec2 offset{0.f};
};

/// Points along the edge of what a picture covers, scaled as if it were `side` wide.
std::vector<Vec2> EdgePoints(const Bitmap& silhouette, float side);

/// The largest placing of turned points that keeps a margin from the edge of a shape, whose cells have the given size.
GlyphFit FitGlyph(std::span<const Vec2> points, float turn, const CellShape& shape, float cellSize, float margin);

}  // namespace engine
