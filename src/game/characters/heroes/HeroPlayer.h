#pragma once

#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

/// The hero whom the player steers.
class HeroPlayer : public CharacterActor {
 public:
  /// Empty between the end of one hero and the building of the next.
  static inline Ref<HeroPlayer> instance;
};

}  // namespace grimvale
