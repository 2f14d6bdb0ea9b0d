#pragma once

#include "game/characters/enemies/Enemy.h"

namespace grimvale {

/// The robot that walks to the tower at the origin and blows itself up there.
class Enemy_AbyssMech : public Enemy {
 public:
  void SelfDestruct();

 private:
  void Update() override;
};

}  // namespace grimvale
