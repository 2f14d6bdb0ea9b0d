#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/dungeon/layout/Grid.h"
#include "engine/dungeon/layout/Stroke.h"

namespace engine {

template <class T>
class Schema;

constexpr float kTileSize = 2;

NAMED_ENUM(RoomKind, Start, Main, Side, End, Corridor);
NAMED_ENUM(RoomOutline, Oval, Box, Cross, Diamond, Cave);
/// The kinds of place that a theme can furnish; docs/content/levels.md says where each is found.
NAMED_ENUM(SocketType, None, Floor, Wall, Corner, RoomCenter, Start, End, PointOfInterest, Treasure, Encounter, Nook, Obstacle,
           Gatepost, Ruin);

/// A room or a corridor.
struct Room {
  RoomKind kind = RoomKind::Main;
  /// The middle tile, or one of the middle four.
  Int2 center{0};
  std::vector<Int2> tiles;
};

/// A place that the layout offers to the theme.
struct Socket {
  static void Describe(Schema<Socket>& schema);

  bool operator==(const Socket&) const = default;

  SocketType type = SocketType::None;
  Vec3 position{0};
  /// Wall and corner sockets face the floor; the others face +z.
  float yaw = 0;
};

/// The floor of a level as rooms on a grid of tiles. Tile (0, 0) is centred on the origin, and rows run along +z.
class LevelLayout {
 public:
  /// No tile beyond this rectangle can become floor.
  LevelLayout(Int2 lowTile, Int2 highTile) : owners(lowTile, highTile, -1) {}

  static Int2 TileAt(Vec3 position) { return FloorToCell(OnGround(position) / kTileSize + 0.5f); }
  static Vec2 CenterOf(Int2 tile) { return Vec2(tile) * kTileSize; }

  bool IsFloor(Int2 tile) const { return owners.Contains(tile) && owners[tile] >= 0; }
  /// Nothing where there is no floor.
  const Room* RoomAt(Int2 tile) const { return IsFloor(tile) ? &rooms[static_cast<size_t>(owners[tile])] : nullptr; }
  const Room* RoomAt(Vec3 position) const { return RoomAt(TileAt(position)); }
  Int2 LowTile() const { return owners.Low(); }
  Int2 HighTile() const { return owners.High(); }
  /// The distance from the rim of the nearest road, negative on it.
  float DistanceToRoad(Vec2 point) const;

  /// Makes floor of the free tiles within an outline. Any outline reaches all four sides of its rectangle. `turn` varies a cave.
  void AddRoom(RoomKind kind, RoomOutline outline, Int2 center, Int2 size, float turn = 0);
  /// Lays a road through the points, and makes a corridor of the free tiles along it.
  void AddRoad(const std::vector<Vec2>& points, float roadWidth, float corridorWidth);

  std::vector<Room> rooms;
  /// The trodden ways between rooms. Nothing solid may stand on one.
  std::vector<Stroke> roads;
  std::vector<Socket> sockets;

 private:
  void Claim(Int2 tile);

  Grid<int> owners;
};

}  // namespace engine
