#pragma once

#include "game/characters/enemies/Enemy.h"

namespace grimvale {

/// The enemy at the end of a boss room.
class Boss : public Enemy {
 public:
  /// A moment after its death, once the way on has opened.
  static inline Event<Boss*> OnBossDeath;
};

}  // namespace grimvale
