#pragma once

#include "engine/dungeon/layout/LevelLayout.h"

namespace engine {

/// A layout written by hand as a few shapes, in world units on x and z.
struct HandBuiltLayout {
  static void Describe(Schema<HandBuiltLayout>& schema);

  struct RoomShape {
    static void Describe(Schema<RoomShape>& schema);

    RoomOutline outline = RoomOutline::Oval;
    /// Both are rounded to whole tiles.
    Vec2 at{0}, size{14};
  };
  struct Path {
    static void Describe(Schema<Path>& schema);

    std::vector<Vec2> points;
    /// The widths of the trodden road (0 for none) and of the floor that it cuts through walls.
    float road = 2.6f, corridor = 7;
  };

  LevelLayout Build() const;

  std::vector<RoomShape> rooms;
  std::vector<Path> paths;
  /// The only places that the theme furnishes.
  std::vector<Socket> sockets;
};

}  // namespace engine
