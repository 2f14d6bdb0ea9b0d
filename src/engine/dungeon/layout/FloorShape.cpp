/*
 * Traces a smooth rim round the floor tiles and samples the distance to it. Squares between four
 * tile centres become triangles and rim edges; the edges then give the bounds, and both give the
 * depth grid, so the constructor's order matters. Afterwards a depth query only blends stored
 * samples.
 */
#include "engine/dungeon/layout/FloorShape.h"

#include <array>

#include "engine/dungeon/layout/LevelLayout.h"

namespace engine {
namespace {

const std::array<Int2, 4> kSquare{Int2(0, 0), Int2(1, 0), Int2(1, 1), Int2(0, 1)};

}  // namespace

FloorShape::FloorShape(const LevelLayout& layout) {
  Trace(layout);
  if (!edges.empty()) low = high = edges.front().from;
  // The starts are enough, since the rim is made of closed loops and the end of one edge is the
  // start of another. With no floor the bounds stay at zero.
  for (const Stroke& edge : edges) {
    low = glm::min(low, edge.from);
    high = glm::max(high, edge.from);
  }
  MeasureDepths(layout);
}

float FloorShape::Depth(Vec2 point) const {
  const Int2 cell = FloorToCell(point);
  // Blending needs the sample at the next x and y too, so a point without all four counts as deep
  // in the wall.
  if (!depths.Contains(cell) || !depths.Contains(cell + 1)) return kDepthLimit;
  const Vec2 t = point - Vec2(cell);
  return Lerp(Lerp(depths[cell], depths[cell + kSquare[1]], t.x), Lerp(depths[cell + kSquare[3]], depths[cell + 1], t.x), t.y);
}

// Marching squares between tile centres; whole squares in a row share one rectangle.
void FloorShape::Trace(const LevelLayout& layout) {
  const auto isWhole = [&](Int2 tile) {
    return std::ranges::all_of(kSquare, [&](Int2 step) { return layout.IsFloor(tile + step); });
  };
  ForEachCell(layout.LowTile() - 1, layout.HighTile(), [&](Int2 tile) {
    if (!isWhole(tile)) return TraceBetweenTiles(layout, tile);
    if (isWhole(tile - kSquare[1])) return;
    Int2 last = tile;
    while (isWhole(last + kSquare[1])) last.x++;
    // Four whole squares from tile (0, 0) give one rectangle from (0, 0) to (8, 2).
    const Vec2 from = LevelLayout::CenterOf(tile), to = LevelLayout::CenterOf(last + 1);
    AddPolygon({from, {to.x, from.y}, to, {from.x, to.y}});
  });
}

void FloorShape::TraceBetweenTiles(const LevelLayout& layout, Int2 tile) {
  std::vector<Vec2> corners;
  std::vector<size_t> exits;
  for (size_t i = 0; i < kSquare.size(); i++) {
    const Int2 here = tile + kSquare[i], next = tile + kSquare[(i + 1) % kSquare.size()];
    if (layout.IsFloor(here)) corners.push_back(LevelLayout::CenterOf(here));
    if (layout.IsFloor(here) == layout.IsFloor(next)) continue;
    // Holds the index of the midpoint pushed next, where the walk leaves the floor; the corner
    // after it is where the walk comes back. With only tile (0, 0) as floor the corners are (0,
    // 0), (1, 0), (0, 1), and the edge runs from (1, 0) to (0, 1). Two diagonal tiles give two
    // exits and are joined by a band.
    if (layout.IsFloor(here)) exits.push_back(corners.size());
    corners.push_back(LevelLayout::CenterOf(here + next) / 2.f);
  }
  AddPolygon(corners);
  for (const size_t exit : exits) edges.push_back({corners[exit], corners[(exit + 1) % corners.size()]});
}

void FloorShape::AddPolygon(const std::vector<Vec2>& corners) {
  for (size_t i = 2; i < corners.size(); i++) triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
}

void FloorShape::MeasureDepths(const LevelLayout& layout) {
  depths = Grid<float>(FloorToCell(low - kDepthLimit), FloorToCell(high + kDepthLimit), kDepthLimit);
  for (const Stroke& edge : edges) {
    depths.ForEachIn(FloorToCell(edge.Low() - kDepthLimit), FloorToCell(edge.High() + kDepthLimit),
                     [&](Int2 cell, float& depth) { depth = std::min(depth, edge.DistanceTo(Vec2(cell))); });
  }
  // A sample lies on a tile's centre, side or corner. It is on the floor when most of the tiles that it touches are.
  depths.ForEachIn(depths.Low(), depths.High(), [&](Int2 cell, float& depth) {
    const auto touchesFloor = [&](Int2 step) { return layout.IsFloor(LevelLayout::TileAt(InWorld(Vec2(cell + step) - 0.5f))); };
    // Two is enough: beside two adjacent tiles the rim runs through the sample, so its depth is 0
    // either way, and two diagonal tiles are joined there.
    if (std::ranges::count_if(kSquare, touchesFloor) >= 2) depth = -depth;
  });
}

}  // namespace engine
