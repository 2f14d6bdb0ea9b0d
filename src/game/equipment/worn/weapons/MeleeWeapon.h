#pragma once

#include "game/equipment/worn/weapons/Weapon.h"

namespace engine {
class TrailEffect;
}

namespace grimvale {

class Attack;

/// A weapon that leaves the circle and swings where its target stands.
class MeleeWeapon : public Weapon {
 public:
  static void Describe(Schema<MeleeWeapon>& schema);

  bool IsMeleeWeapon() const override { return true; }
  void AttackStart(Vec3 targetPosition) override;

 private:
  void DoDamagePoint() override;
  void DoEndPoint() override;

  /// Strikes at the attack point. List it in `childActors`.
  Ref<Attack> attack;
  /// Laid during the swing.
  Ref<TrailEffect> weaponTrail;
};

}  // namespace grimvale
