/*
 * Sends the weapon to its target for one swing: AttackStart takes it off its parent and moves it
 * there, and Weapon::Update then calls the damage and end points.
 */
#include "game/equipment/worn/weapons/MeleeWeapon.h"

#include "engine/render/effects/TrailEffect.h"
#include "engine/scene/Schema.h"
#include "game/combat/attacks/Attack.h"

namespace grimvale {

REGISTER_CLASS(MeleeWeapon);

void MeleeWeapon::Describe(Schema<MeleeWeapon>& schema) {
  schema.Extends<Weapon>();
  schema.Field("attack", &MeleeWeapon::attack);
  schema.Field("weaponTrail", &MeleeWeapon::weaponTrail);
}

void MeleeWeapon::AttackStart(Vec3 targetPosition) {
  Weapon::AttackStart(targetPosition);
  Object().SetParent(nullptr);
  PlayAttack(targetPosition);
  // Moved only after PlayAttack has faced the target: from the target's own position there would
  // be no direction to face.
  Object().SetPosition(targetPosition);
  weaponTrail->Clear();
  weaponTrail->SetEmitting(true);
}

void MeleeWeapon::DoDamagePoint() {
  attack->SetDefender(Target);
  attack->InitAttack();
}

void MeleeWeapon::DoEndPoint() {
  weaponTrail->Clear();
  weaponTrail->SetEmitting(false);
}

}  // namespace grimvale
