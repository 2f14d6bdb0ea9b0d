#pragma once

#include <vector>

#include "game/data/stats/Symbol.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

NAMED_ENUM(HapticType, None, Light, Medium, Heavy);

/// One kind of hit.
struct AttackData : IGameData {
  static void Describe(engine::Schema<AttackData>& schema);

  /// In seconds.
  float GetTickRate() const { return static_cast<float>(TickRate) / 1000.f; }
  float GetStaggerRate() const { return static_cast<float>(StaggerRate) / 100.f; }
  /// Whatever the case.
  bool HasTag(std::string_view tag) const { return ListHas(Tags, tag, ";,"); }
  bool RollProcChance() const;
  HapticType GetHapticType() const { return EnumCellIgnoringCase<HapticType>(Haptic); }
  /// The stats that `DamageMultiplier` lists.
  const std::vector<Symbol>& GetMultiplierTags() const;

  /// Separated by ";" or ",". The damage formula knows "Ultimate", "Skill" and "FireArms"; abilities can test any.
  std::string Tags;
  /// Hundredths. Unused.
  int StaggerRate = 0;
  /// The template shown at each hit.
  std::string HitFXPrefab;
  /// The strength of the push; 0 for none.
  int Knockback = 0;
  /// Whether it pushes away from the attacker, or along a firearm's bullet.
  bool KnockAway = false;
  /// Whether its hits fire the attack triggers of abilities.
  bool CanProcAbility = false;
  /// The damage range. How it joins weapon and stats depends on the attacker.
  int MinDamage = 0;
  int MaxDamage = 0;
  /// A list of stats, each of which adds its value as percent.
  std::string DamageMultiplier;
  /// Unused.
  int PullForce = 0;
  bool IsSkill = false;
  /// Whether its hits and kills raise the attacker's hit and kill events.
  bool CanProcSkills = false;
  /// Milliseconds between two hits of a lasting attack on one target.
  int TickRate = 0;
  /// Whether its damage boxes share one tick. A grouped box deals nothing without it.
  bool AttackGroup = false;
  /// Whether its hits are never critical.
  bool CannotCritical = false;
  /// Percent.
  int ProcChance = 0;
  /// Unused.
  int MusicNote = 0;
  int AddMana = 0;
  /// Thousandths of a unit, and milliseconds.
  int CameraShakeAmplitude = 0;
  int CameraShakeDuration = 0;
  /// Unused.
  bool AnimationPause = false;
  /// The HapticType felt at a hit.
  std::string Haptic;

 private:
  ParsedOnce<std::vector<Symbol>> multiplierTags;
};

}  // namespace grimvale
