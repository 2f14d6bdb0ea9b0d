#pragma once

#include "game/characters/skills/ultimates/SteeredSkill.h"

namespace engine {
class ParticleSystem;
}

namespace grimvale {

class ActionEvent_BulletLauncherBase;
class AttackDamageOverTime;

/// Spins the hero forward inside a damage zone.
class Whirlwind : public SteeredSkill {
 public:
  static void Describe(Schema<Whirlwind>& schema);

 private:
  float Duration() const override { return 1.5f; }
  void Begin() override;
  void Step() override;
  void Finish() override;
  void Destroyed() override;

  /// Holds the effect and the zone. It leaves the hero while he spins, so that it does not turn with him.
  Ref<GameObject> whirlwindGO;
  Ref<ParticleSystem> whirlwindPFX;
  /// Its object starts hidden.
  Ref<AttackDamageOverTime> wwHitBox;
};

/// Spins the hero on the spot and fires a launcher.
class LightningWhirlwind : public MeleeUltimate {
 public:
  static void Describe(Schema<LightningWhirlwind>& schema);

  void StartSkill() override;

 private:
  Ref<ActionEvent_BulletLauncherBase> bulletLauncher;
};

}  // namespace grimvale
