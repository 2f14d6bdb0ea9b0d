#pragma once

#include <string_view>

#include "game/data/stats/Symbol.h"

namespace grimvale {

/// What the equipment screens read from the hero in the world. All of it is 0 while there is none.
struct HeroFigures {
  static int Final(Symbol statTag);
  static int Level();
  /// How many weapons of one row key fire at once.
  static int SimultaneousAttacks(std::string_view key);
  /// Weapons of one key take turns, so they count as their average.
  static float DamagePerSecond();
};

}  // namespace grimvale
