#pragma once

#include <optional>

#include "game/combat/attacks/AttackMessage.h"

namespace grimvale {

class CombatUnit;

/// The damage formula.
struct AttackCalculation_ProjectBase {
  /// Works out one hit, and wears down the defender's armour and energy shield. A row whose tags do not suit the attacker is
  /// logged and gives nothing.
  static std::optional<AttackMessage> GetAttackMessage(GameActor& attacker, GameActor& defender, const AttackData& attackData,
                                                       Vec3 attackPoint, Bullet* bullet = nullptr);
  /// The share of the damage that a defender of a higher level is spared.
  static float GetLevelDifferenceDamageReduction(int attackerLevel, int defenderLevel);
  /// Damage is divided by 1 plus this.
  static float GetDamageReductionByDefence(CombatUnit& unit);
};

}  // namespace grimvale
