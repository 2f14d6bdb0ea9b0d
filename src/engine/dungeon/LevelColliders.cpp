/*
 * Turns a layout's tiles and its traced rim into solid boxes. The constructor lays floor slabs
 * with their tops at height 0 and stands walls just outside the rim; posts and bridges are
 * appended later to the same wall list. The shape has to be traced beforehand, as its rim and
 * bounds are read at once.
 */
#include "engine/dungeon/LevelColliders.h"

#include "engine/dungeon/layout/FloorShape.h"
#include "engine/dungeon/layout/LevelLayout.h"

namespace engine {
namespace {

constexpr float kWallHeight = 3, kThickness = 1, kDeadspaceMargin = 60;

Shape Slab(Vec2 low, Vec2 high) {
  return Shape::Box(InWorld((low + high) / 2.f, -kThickness / 2), InWorld(high - low, kThickness) / 2.f);
}

}  // namespace

LevelColliders::LevelColliders(const LevelLayout& layout, const FloorShape& shape)
    : deadspace(Slab(shape.low - kDeadspaceMargin, shape.high + kDeadspaceMargin)) {
  const Int2 next(1, 0);
  ForEachCell(layout.LowTile(), layout.HighTile(), [&](Int2 first) {
    // Only the leftmost tile of a run starts a slab, so each run in a row gives one box. Tiles 2
    // to 5 have centres at 4 and 10, which makes a slab from 3 to 11.
    if (!layout.IsFloor(first) || layout.IsFloor(first - next)) return;
    Int2 last = first;
    while (layout.IsFloor(last + next)) last += next;
    floor.push_back(Slab(LevelLayout::CenterOf(first) - kTileSize / 2, LevelLayout::CenterOf(last) + kTileSize / 2));
  });
  for (const Stroke& edge : shape.edges) {
    const Vec2 along = edge.to - edge.from, middle = (edge.from + edge.to) / 2.f;
    // Points to the left of the edge, where the floor is: an edge along +x gives (0, 0.5). Half a
    // thickness puts the wall's inner face on the rim itself.
    const Vec2 inward = Normalized(Vec2(-along.y, along.x)) * (kThickness / 2);
    const Quat turn = LookRotation(InWorld(along));
    const auto box = [&](Vec2 center, float bottom, float height) {
      return Shape::Box(InWorld(center, bottom + height / 2), Vec3(kThickness, height, Length(along)) / 2.f, turn);
    };
    walls.push_back(box(middle - inward, 0, kWallHeight));
    // A slanted edge may take in the corner of a tile that is not floor.
    if (!layout.RoomAt(InWorld(middle + inward))) floor.push_back(box(middle + inward, -kThickness, kThickness));
  }
}

void LevelColliders::AddPost(Vec3 foot, float radius) {
  // Standing on a corner, it turns aside a walker who comes straight up the screen.
  walls.push_back(Shape::Box(Flat(foot) + kUp * (kWallHeight / 2), {radius, kWallHeight / 2, radius}, Yaw(45)));
}

void LevelColliders::AddBridge(Vec2 from, Vec2 to, float halfWidth) {
  const Vec2 along = to - from;
  // Points this close together give no direction to turn the box along.
  if (Length(along) < 1e-3f) return;
  walls.push_back(Shape::Box(InWorld((from + to) / 2.f, kWallHeight / 2), {halfWidth, kWallHeight / 2, Length(along) / 2},
                             LookRotation(InWorld(along))));
}

}  // namespace engine
