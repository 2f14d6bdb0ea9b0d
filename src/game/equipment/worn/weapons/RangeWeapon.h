#pragma once

#include "game/equipment/worn/weapons/Weapon.h"

namespace engine {
class ParticleSystem;
}

namespace grimvale {

class ActionEvent_BulletLauncherBase;
class SkillControllerBase;

/// A weapon that stays in the circle and fires a launcher.
class FiringWeapon : public Weapon {
 public:
  static void Describe(Schema<FiringWeapon>& schema);

  void AttackStart(Vec3 targetPosition) override;

 protected:
  void DoDamagePoint() override;
  virtual void Fire();

 private:
  /// Fired at the attack point. List it in `childActors`.
  Ref<ActionEvent_BulletLauncherBase> bulletLauncher;
  /// Played with each shot; it may be left out.
  Ref<ParticleSystem> muzzlePFX;
};

/// Aims at the nearest enemy between its shots, and finishes one shot before it begins the next.
class RangeWeapon : public FiringWeapon {
 public:
  void AttackStart(Vec3 targetPosition) override;

 private:
  void DoDamagePoint() override;
  void LateUpdate() override;

  Ref<GameActor> cachedTarget;
};

/// Casts a skill instead of firing, and only while its wearer stands still.
class Weapon_BlessedHammer : public RangeWeapon {
 public:
  static void Describe(Schema<Weapon_BlessedHammer>& schema);

  void AttackStart(Vec3 targetPosition) override;

 private:
  void Fire() override;

  /// List it in `childActors`.
  Ref<SkillControllerBase> skillController;
};

/// Turns to its target only while it casts, and may begin again at any time.
class Wand : public FiringWeapon {
 private:
  void Update() override;
};

}  // namespace grimvale
