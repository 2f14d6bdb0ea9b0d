/*
 * Builds a tile layout from shapes given in world units. It first measures a rectangle round
 * everything, because the grid's size is fixed when the layout is made, then adds rooms, paths and
 * sockets. Rooms go before paths, as a tile stays with whoever claims it first.
 */
#include "engine/dungeon/layout/HandBuiltLayout.h"

#include "engine/scene/Schema.h"

namespace engine {

LevelLayout HandBuiltLayout::Build() const {
  Vec2 low(0), high(0);
  const auto include = [&](Vec2 center, Vec2 size) {
    low = glm::min(low, center - size / 2.f);
    high = glm::max(high, center + size / 2.f);
  };
  for (const RoomShape& room : rooms) include(room.at, room.size);
  for (const Path& path : paths) {
    for (const Vec2 point : path.points) include(point, Vec2(path.corridor));
  }

  // The spare tile makes up for rounding. A room 15 wide at 0.9 becomes 8 tiles, from -4 to 3,
  // though its low side at -6.6 falls in tile -3. Tiles outside the grid would be dropped.
  LevelLayout layout(LevelLayout::TileAt(InWorld(low)) - 1, LevelLayout::TileAt(InWorld(high)) + 1);
  for (const RoomShape& room : rooms) {
    layout.AddRoom(RoomKind::Main, room.outline, LevelLayout::TileAt(InWorld(room.at)), LevelLayout::TileAt(InWorld(room.size)));
  }
  for (const Path& path : paths) layout.AddRoad(path.points, path.road, path.corridor);
  layout.sockets = sockets;
  return layout;
}

void HandBuiltLayout::RoomShape::Describe(Schema<RoomShape>& schema) {
  schema.Field("outline", &RoomShape::outline);
  schema.Field("at", &RoomShape::at);
  schema.Field("size", &RoomShape::size);
}

void HandBuiltLayout::Path::Describe(Schema<Path>& schema) {
  schema.Field("points", &Path::points);
  schema.Field("road", &Path::road);
  schema.Field("corridor", &Path::corridor);
}

void HandBuiltLayout::Describe(Schema<HandBuiltLayout>& schema) {
  schema.Field("rooms", &HandBuiltLayout::rooms);
  schema.Field("paths", &HandBuiltLayout::paths);
  schema.Field("sockets", &HandBuiltLayout::sockets);
}

}  // namespace engine
