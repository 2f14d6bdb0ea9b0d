#pragma once

#include "engine/core/Ref.h"
#include "game/services/Engine.h"

namespace grimvale {

class Bullet;
class GameActor;
struct AttackData;

/// One hit, as every listener to its events sees it.
struct AttackMessage {
  int damage = 0;
  bool isDodge = false, isCritical = false, isPoison = false, isCrushingBlow = false, isMaxImpact = false;
  /// Damage from the surroundings has no attacker.
  Ref<GameActor> attacker, defender, weapon;
  Vec3 defenderPosition{0.f}, attackerPosition{0.f};
  /// Knock-back pushes away from here.
  Vec3 attackPoint{0.f};
  const AttackData* attackData = nullptr;
  Ref<Bullet> bullet;
};

}  // namespace grimvale
