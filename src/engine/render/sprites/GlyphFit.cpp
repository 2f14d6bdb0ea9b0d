/*
 * Fits a silhouette into a piece's outline, using only points on the silhouette's edge. EdgePoints
 * extracts them, and FitGlyph turns them, centres them in the bounding box and, if the shape has
 * gaps, searches smaller and shifted placings until no point falls in a gap.
 */
#include "engine/render/sprites/GlyphFit.h"

#include "engine/core/Rect.h"

namespace engine {

std::vector<Vec2> EdgePoints(const Bitmap& silhouette, float side) {
  const auto covered = [&](int x, int y) {
    // Outside the picture counts as uncovered, so a silhouette that touches the border has edge
    // points there.
    return x >= 0 && y >= 0 && x < silhouette.size.x && y < silhouette.size.y && silhouette.At(x, y).a > 40;
  };
  std::vector<Vec2> points;
  for (int y = 0; y < silhouette.size.y; y++) {
    for (int x = 0; x < silhouette.size.x; x++) {
      if (covered(x, y) && !(covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1))) {
        // Takes the texel's centre: at a width of 64 and a side of 512, x = 3 becomes 3.5 * 8 =
        // 28.
        points.push_back((Vec2(x, y) + 0.5f) * (side / silhouette.size.x));
      }
    }
  }
  return points;
}

GlyphFit FitGlyph(std::span<const Vec2> points, float turn, const CellShape& shape, float cellSize, float margin) {
  if (points.empty()) return {};
  const Vec2 along(std::cos(Radians(turn)), std::sin(Radians(turn)));
  std::vector<Vec2> turned;
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 point : points) {
    // As y points down, a positive angle turns clockwise: at 90 degrees (1, 0) goes to (0, 1).
    turned.push_back(along * point.x + Vec2(-along.y, along.x) * point.y);
    bounds = {glm::min(bounds.min, turned.back()), glm::max(bounds.max, turned.back())};
  }

  const Vec2 whole = Vec2(shape.Size()) * cellSize, room = whole - 2 * margin;
  // Sizes under 1 count as 1, so a flat or single-point glyph doesn't divide by zero.
  const Vec2 largest = room / glm::max(bounds.Size(), 1.f);
  const auto placing = [&](float scale, Vec2 shareOfSlack) {
    // A share of 0 centres the glyph and 0.5 either way pushes it to the margin: with a slack of
    // 100, -0.1 moves it by -10.
    return GlyphFit{turn, scale, whole / 2.f - bounds.Center() * scale + (room - bounds.Size() * scale) * shareOfSlack};
  };
  const GlyphFit centered = placing(std::min(largest.x, largest.y), Vec2(0.f));
  if (shape.IsRectangle()) return centered;

  std::vector<Rect> gaps;
  for (int y = 0; y < shape.Size().y; y++) {
    for (int x = 0; x < shape.Size().x; x++) {
      // Widening each gap by the margin reduces the test to whether a point lies in a rectangle.
      if (!shape.Has({x, y})) gaps.push_back({Vec2(x, y) * cellSize - margin, Vec2(x + 1, y + 1) * cellSize + margin});
    }
  }
  // The point that spoilt one placing is tried first on the next, which it most likely spoils too.
  const auto fits = [&](const GlyphFit& fit) {
    const auto outside = std::ranges::find_if(turned, [&](Vec2 point) {
      return std::ranges::any_of(gaps, [&](const Rect& gap) { return gap.Contains(point * fit.scale + fit.offset); });
    });
    if (outside == turned.end()) return true;
    // Reordering is harmless, because the bounds are already known and the test doesn't depend on
    // the order.
    std::iter_swap(turned.begin(), outside);
    return false;
  };
  constexpr float kShares[] = {0, -0.1f, 0.1f, -0.2f, 0.2f, -0.3f, 0.3f, -0.4f, 0.4f, -0.5f, 0.5f};
  // Sizes fall by 4% a step and each tries all 121 shifts, nearest the centre line first, so the
  // first fit is the largest among those tried.
  for (float scale = centered.scale; scale > 0.1f * centered.scale; scale *= 0.96f) {
    for (const float down : kShares) {
      for (const float across : kShares) {
        if (const GlyphFit fit = placing(scale, {across, down}); fits(fit)) return fit;
      }
    }
  }
  // Nothing above a tenth of the full size fitted, so the glyph is centred at full size, gaps or
  // not.
  return centered;
}

}  // namespace engine
