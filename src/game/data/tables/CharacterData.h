#pragma once

#include "game/data/tables/IGameData.h"

namespace grimvale {

/// One kind of hero, enemy or boss.
struct CharacterData : IGameData {
  static void Describe(engine::Schema<CharacterData>& schema);

  float GetScanRange() const { return static_cast<float>(ScanRange) / 1000.f; }
  float GetAttackRange() const { return static_cast<float>(AttackRange) / 1000.f; }

  /// Enemies scale it by their level and the world tier.
  int Health = 0;
  /// What enemies scale their "Attack" stat from.
  int Attack = 0;
  /// Hundredths of a unit a second.
  int MovementSpeed = 0;
  /// A list of the target tags that it attacks.
  std::string AttackTargets;
  /// The template that it is spawned from.
  std::string PrefabPath;
  /// Its own tag: "Hero" or "Enemy".
  std::string TargetTag;
  /// Unused.
  int AttackCooldown = 0;
  /// Thousandths of a unit. Unused.
  int ScanRange = 0;
  /// Thousandths of a unit. Chasing and circling stop at this distance.
  int AttackRange = 0;
  /// Whether it may be rolled as an elite.
  bool CanTurnElite = false;
  /// Whether it can be pushed and pulled.
  bool CanKnockback = false;
  /// The percent chance that a hit does not stagger it.
  int StaggerResistance = 0;
  /// Its weight in a spawn budget, which also sets its experience, gold and drop chance.
  int BioMass = 0;
  /// Percent taken off every push.
  int KnockBackResistance = 0;
  /// Whether its bar shows its name.
  bool Unique = false;
  /// Unused.
  bool IsBoss = false;
  /// Whether floor spikes spare it.
  bool IsFlying = false;
  /// Unused.
  int Unstoppable = 0;
};

}  // namespace grimvale
