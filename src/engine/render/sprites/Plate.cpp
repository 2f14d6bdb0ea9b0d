/*
 * Draws plates and rims by writing SVG text and rasterizing it. Trace walks round the cells of a
 * shape to find its corners, and InsetPath turns those into a rounded path at some distance inside
 * the edge. PaintPlate stacks several such paths from the outermost inward, while PaintRim fills
 * the band between two of them.
 */
#include "engine/render/sprites/Plate.h"

#include <fmt/format.h>

#include <set>

#include "engine/render/sprites/Svg.h"

namespace engine {
namespace {

constexpr float kCell = CellShape::kCellSize;

/// With y down, the inside of a clockwise outline lies this way from its heading.
Int2 Inward(Int2 heading) { return {-heading.y, heading.x}; }

/// A corner of an outline, on the lattice between cells.
struct Turn {
  // The corner, and the unit headings with which the outline reaches and leaves it.
  Int2 point, before, after;
};

/// Every closed outline of a shape, found by walking along the edges of its cells.
std::vector<std::vector<Turn>> Trace(const CellShape& shape) {
  // A lattice point is the top left corner of the cell with the same numbers, so going left or up
  // steps back by one: from (1, 0), heading right, the cell below is (1, 0) and the one above is
  // (1, -1).
  const auto cellAhead = [](Int2 point, Int2 heading, Int2 side) { return point + glm::min(heading + side, Int2(0)); };
  std::vector<std::vector<Turn>> outlines;
  std::set<std::pair<int, int>> walkedTops;
  for (int y = 0; y < shape.Size().y; y++) {
    for (int x = 0; x < shape.Size().x; x++) {
      // An outline, a hole's too, has at least one top edge that is walked rightward, so starting
      // from unwalked top edges finds them all.
      if (!shape.Has({x, y}) || shape.Has({x, y - 1}) || walkedTops.contains({x, y})) continue;
      std::vector<Turn>& turns = outlines.emplace_back();
      Int2 point(x, y), heading(1, 0);
      // Each step to the right records the top edge it is about to walk. The walk ends when that
      // edge is already recorded, which is back at its start.
      while (heading != Int2(1, 0) || walkedTops.emplace(point.x, point.y).second) {
        point += heading;
        const Int2 inward = Inward(heading);
        // The inward turn is tested first, so cells that touch only at a corner get separate
        // outlines.
        const Int2 next = !shape.Has(cellAhead(point, heading, inward))   ? inward
                          : shape.Has(cellAhead(point, heading, -inward)) ? -inward
                                                                          : heading;
        if (next != heading) turns.push_back({point, heading, next});
        heading = next;
      }
    }
  }
  return outlines;
}

/// SVG path data for the shape drawn in by so many pixels, with rounded corners.
std::string InsetPath(const CellShape& shape, float inset) {
  std::string path;
  for (const std::vector<Turn>& turns : Trace(shape)) {
    for (const Turn& turn : turns) {
      // Both edges move inward by the inset: the top left corner of a lone cell goes from (0, 0)
      // to (7, 7) for an inset of 7.
      const Vec2 corner = Vec2(turn.point) * kCell + Vec2(Inward(turn.before) + Inward(turn.after)) * inset;
      // Outer corners tighten and inner ones widen as the inset grows, which keeps nested paths
      // evenly spaced round a bend. From inset 2 to 17, an outer radius goes from 27 to 12 and an
      // inner one from 6 to 21.
      const float radius = turn.after == Inward(turn.before) ? 29 - inset : 4 + inset;
      const Vec2 from = corner - Vec2(turn.before) * radius, to = corner + Vec2(turn.after) * radius;
      path += fmt::format("{}{} {}Q{} {} {} {}", &turn == &turns[0] ? 'M' : 'L', from.x, from.y, corner.x, corner.y, to.x, to.y);
    }
    path += 'Z';
  }
  return path;
}

std::string Fill(std::string_view path, Color color) {
  return fmt::format(R"(<path d="{}" fill="#{}" fill-opacity="{}" fill-rule="evenodd"/>)", path, color.ToHex(), color.a);
}

Bitmap Paint(const CellShape& shape, Int2 size, std::string_view body) {
  return RasterizeSvg(fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", shape.NativeSize().x, shape.NativeSize().y, body),
                      size);
}

}  // namespace

Bitmap PaintPlate(const CellShape& shape, Int2 size, Color color) {
  const auto shade = [color](float light) { return (color * light).WithAlpha(1); };
  std::string diamonds;
  Vec3 centers(0.f);
  for (int y = 0; y < shape.Size().y; y++) {
    for (int x = 0; x < shape.Size().x; x++) {
      if (!shape.Has({x, y})) continue;
      const Vec2 center = (Vec2(x, y) + 0.5f) * kCell;
      // The third component counts the cells, so dividing by it gives their mean centre, where the
      // light is.
      centers += Vec3(center, 1.f);
      diamonds += fmt::format("M{} {}l45 45l-45 45l-45 -45Z", center.x, center.y - 45);
    }
  }
  // The second literal needs its own delimiter, because the text after "#face" would end a plain
  // raw string.
  const std::string face = fmt::format(
      R"(<radialGradient id="face" gradientUnits="userSpaceOnUse" cx="{}" cy="{}" r="{}"><stop offset="0" stop-color="#{}"/>)"
      R"svg(<stop offset="1" stop-color="#{}"/></radialGradient><path d="{}" fill="url(#face)" fill-rule="evenodd"/>)svg",
      centers.x / centers.z, centers.y / centers.z, 0.48f * Length(shape.NativeSize()), shade(0.95f).ToHex(), shade(0.5f).ToHex(),
      InsetPath(shape, 17));
  // Each layer leaves a band of the one below in sight: ink from 2 to 9 pixels in, then a dark
  // edge from 9 to 17.
  return Paint(
      shape, size,
      Fill(InsetPath(shape, 2), kInk) + Fill(InsetPath(shape, 9), shade(0.42f)) + face + Fill(diamonds, color.WithAlpha(0.2f)));
}

// Both paths go into one element, where the even-odd rule leaves only the ring between them, 7
// pixels wide.
Bitmap PaintRim(const CellShape& shape, Int2 size, Color color) {
  return Paint(shape, size, Fill(InsetPath(shape, 7) + InsetPath(shape, 14), color));
}

}  // namespace engine
