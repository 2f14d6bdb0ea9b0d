/*
 * Turns a layout's rooms and roads into one list of typed points, and the whole run happens in a
 * constructor. Room centres go in first, then gateposts, then sockets scattered at random, and
 * last the marks of the tiles. Scatter reads the list as built so far to keep its distance from
 * what is there, so the order of the passes shapes the result.
 */
#include "engine/dungeon/layout/SocketFinder.h"

#include "engine/core/Random.h"
#include "engine/dungeon/layout/FloorShape.h"

namespace engine {
namespace {

/// What a tile must be like to take a socket.
struct Wish {
  SocketType type;
  int count;
  /// The least and the greatest distance from the wall.
  float nearWall, farWall;
  /// The least distances from a road, and from the sockets that it must not crowd.
  float offRoad, apart;
};

class SocketFinder {
 public:
  SocketFinder(const LevelLayout& layout, Random& random) : layout(layout), shape(layout), random(random) {
    for (const Room& room : layout.rooms) MarkCenter(room);
    MarkGateposts();
    for (const Room& room : layout.rooms) Furnish(room);
    // This pass has to come after Furnish: a Floor socket on a tile's centre would crowd out a
    // Nook or an Obstacle there, as those keep at least 3 units from other sockets that aren't
    // encounters.
    for (const Room& room : layout.rooms) MarkTiles(room);
  }

  std::vector<Socket> sockets;

 private:
  void Add(SocketType type, Vec2 point, float yaw = 0) { sockets.push_back({type, InWorld(point), yaw}); }

  void MarkCenter(const Room& room) {
    if (room.kind == RoomKind::Corridor) return;
    const Vec2 center = LevelLayout::CenterOf(room.center);
    Add(SocketType::RoomCenter, center);
    if (room.kind == RoomKind::Start) Add(SocketType::Start, center);
    if (room.kind == RoomKind::End) Add(SocketType::End, center);
    // The first two side rooms in the layout's order get a PointOfInterest, later ones a Treasure.
    if (room.kind == RoomKind::Side) Add(sideRooms++ < 2 ? SocketType::PointOfInterest : SocketType::Treasure, center);
    if (room.kind != RoomKind::Main) return;
    Add(SocketType::Encounter, center);
    // The counter picks the first, fourth, seventh main room and so on.
    if (mainRooms++ % 3 == 0) Add(SocketType::Ruin, center);
  }

  // A pair flanks each road where it passes between a corridor and a room.
  void MarkGateposts() {
    const auto inCorridor = [&](Vec2 point) { return layout.RoomAt(InWorld(point))->kind == RoomKind::Corridor; };
    for (const Stroke& road : layout.roads) {
      if (inCorridor(road.from) == inCorridor(road.to)) continue;
      const Vec2 along = Normalized(road.to - road.from), middle = (road.from + road.to) / 2.f;
      for (const float side : {-1.f, 1.f})
        Add(SocketType::Gatepost, middle + Vec2(-along.y, along.x) * side * (road.radius + 1.9f));
    }
  }

  void Furnish(const Room& room) {
    switch (room.kind) {
      case RoomKind::Main:
        // Minus infinity lets a socket lie on a road, where the distance is negative.
        Scatter(room, {SocketType::Encounter, 2, 1.9f, kInfinity, -kInfinity, 6});
        Scatter(room, {SocketType::Nook, 2, 1, 2.5f, 1.8f, 4});
        Scatter(room, {SocketType::Obstacle, 2, 2.8f, kInfinity, 1.8f, 3.4f});
        break;
      case RoomKind::Side:
        // No distance is less than the 0 at the end, so this encounter ignores how near others
        // are.
        Scatter(room, {SocketType::Encounter, 1, 1.4f, kInfinity, -kInfinity, 0});
        Scatter(room, {SocketType::Nook, 1, 1, 2.5f, 1.8f, 3});
        break;
      case RoomKind::Corridor:
        if (room.tiles.size() >= 18) Scatter(room, {SocketType::Encounter, 1, 1.9f, kInfinity, -kInfinity, 8});
        break;
      default: break;
    }
  }

  void Scatter(const Room& room, Wish wish) {
    std::vector<Int2> tiles = room.tiles;
    random.Shuffle(tiles);
    for (const Int2 tile : tiles) {
      const Vec2 point = LevelLayout::CenterOf(tile);
      const float fromWall = -shape.Depth(point);
      const auto crowds = [&](const Socket& other) {
        // Encounters keep away from encounters alone, and the other types from one another, so a
        // Nook may stand right beside an Encounter.
        const bool rivals = (other.type == SocketType::Encounter) == (wish.type == SocketType::Encounter);
        return rivals && Distance(OnGround(other.position), point) < wish.apart;
      };
      if (fromWall < wish.nearWall || fromWall > wish.farWall || layout.DistanceToRoad(point) < wish.offRoad) continue;
      if (std::ranges::any_of(sockets, crowds)) continue;
      Add(wish.type, point);
      if (--wish.count == 0) return;
    }
  }

  void MarkTiles(const Room& room) {
    for (const Int2 tile : room.tiles) {
      const Vec2 center = LevelLayout::CenterOf(tile);
      Add(SocketType::Floor, center);
      Vec2 inward(0);
      for (const Int2 step : {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)}) {
        if (layout.IsFloor(tile + step)) continue;
        Add(SocketType::Wall, center + LevelLayout::CenterOf(step) / 2.f, YawOf(InWorld(Vec2(-step))));
        inward -= Vec2(step);
      }
      // Walls on opposite sides cancel out: floor missing at +x and +y sums to (-1, -1) and makes
      // a corner, while a passage with walls at +x and -x sums to 0 and makes none.
      if (inward.x != 0 && inward.y != 0) Add(SocketType::Corner, center, YawOf(InWorld(inward)));
    }
  }

  const LevelLayout& layout;
  const FloorShape shape;
  Random& random;
  int mainRooms = 0, sideRooms = 0;
};

}  // namespace

std::vector<Socket> FindSockets(const LevelLayout& layout, Random& random) { return SocketFinder(layout, random).sockets; }

}  // namespace engine
