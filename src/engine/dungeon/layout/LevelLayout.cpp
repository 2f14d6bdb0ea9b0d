/*
 * Marks tiles as floor and records which room owns each. Rooms and corridors both append a room
 * first and then claim tiles for the last one in the list, so the owner grid holds indices into
 * that list. Reordering or removing rooms later would break those indices.
 */
#include "engine/dungeon/layout/LevelLayout.h"

#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Whether a point of the square from -1 to 1 is within an outline.
bool Encloses(RoomOutline outline, Vec2 point, float turn) {
  const Vec2 p = glm::abs(point);
  switch (outline) {
    case RoomOutline::Oval: return Length(p) <= 1.02f;
    case RoomOutline::Box: return true;
    // In a room 7 tiles wide, offsets of 1 and 2 tiles scale to 0.29 and 0.57, so the arms are 3
    // tiles wide.
    case RoomOutline::Cross: return std::min(p.x, p.y) <= 0.5f;
    case RoomOutline::Diamond: return p.x + p.y <= 1.25f;
    case RoomOutline::Cave:
      // The first test keeps the middle rows and columns, so the cave reaches all four sides. The
      // second has three lobes, with a radius from 0.78 to 1.18, and needs the signed point to
      // tell them apart.
      return std::min(p.x, p.y) < 0.2f || Length(p) <= 0.98f + 0.2f * std::sin(3 * std::atan2(point.y, point.x) + turn);
  }
  return false;
}

}  // namespace

float LevelLayout::DistanceToRoad(Vec2 point) const {
  float nearest = kInfinity;
  for (const Stroke& road : roads) nearest = std::min(nearest, road.DistanceTo(point));
  return nearest;
}

void LevelLayout::AddRoom(RoomKind kind, RoomOutline outline, Int2 center, Int2 size, float turn) {
  rooms.push_back({kind, center});
  // An odd size is centred, 7 giving -3 to 3; an even one leans low, 6 giving -3 to 2.
  const Int2 low = center - size / 2, high = low + size - 1;
  const Vec2 middle = Vec2(low + high) / 2.f;
  ForEachCell(low, high, [&](Int2 tile) {
    if (Encloses(outline, (Vec2(tile) - middle) * 2.f / Vec2(size), turn)) Claim(tile);
  });
}

void LevelLayout::AddRoad(const std::vector<Vec2>& points, float roadWidth, float corridorWidth) {
  rooms.push_back({RoomKind::Corridor});
  for (size_t i = 1; i < points.size(); i++) {
    if (roadWidth > 0) roads.push_back({points[i - 1], points[i], roadWidth / 2});
    const Stroke corridor{points[i - 1], points[i], corridorWidth / 2};
    ForEachCell(TileAt(InWorld(corridor.Low())), TileAt(InWorld(corridor.High())), [&](Int2 tile) {
      if (corridor.DistanceTo(CenterOf(tile)) < 0) Claim(tile);
    });
  }
  Room& corridor = rooms.back();
  // No tile holds this room's index yet, so it can go without leaving a stale owner.
  if (corridor.tiles.empty()) return rooms.pop_back();
  corridor.center = corridor.tiles[corridor.tiles.size() / 2];
}

void LevelLayout::Claim(Int2 tile) {
  if (!owners.Contains(tile) || owners[tile] >= 0) return;
  owners[tile] = static_cast<int>(rooms.size()) - 1;
  rooms.back().tiles.push_back(tile);
}

void Socket::Describe(Schema<Socket>& schema) {
  schema.Field("type", &Socket::type);
  schema.Field("position", &Socket::position);
  schema.Field("yaw", &Socket::yaw);
}

}  // namespace engine
