#pragma once

#include <vector>

#include "engine/dungeon/layout/LevelLayout.h"

namespace engine {

class Random;

/// How large and how winding a generated level is.
struct LayoutSettings {
  static void Describe(Schema<LayoutSettings>& schema);

  /// The rooms on the way from start to end, both counted; at least 5.
  int mainRooms = 7;
  /// Dead ends; at least 2, because the points of interest are in them.
  int sideRooms = 3;
  /// Second ways round a bend, each through a room of its own.
  int loops = 1;
  /// The chance that the way turns aside instead of going on up the screen.
  float winding = 0.4f;
  /// The outlines to draw from; name one twice to have more of it.
  std::vector<RoomOutline> outlines{RoomOutline::Oval, RoomOutline::Cave, RoomOutline::Cave, RoomOutline::Cross,
                                    RoomOutline::Diamond};
};

/// Lays out rooms that lead mostly along +z from a start at the origin, with roads between them and all their sockets.
LevelLayout GenerateLayout(const LayoutSettings& settings, Random& random);

}  // namespace engine
