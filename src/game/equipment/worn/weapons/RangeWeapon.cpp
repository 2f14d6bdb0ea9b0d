/*
 * Attacks from where the weapon is. AttackStart plays the attack animation, Weapon::Update calls
 * DoDamagePoint at the attack point, and that calls Fire, which a subclass may replace with a
 * skill. RangeWeapon adds isAttacking as a lock from the start to the shot and aims in LateUpdate;
 * the wand has no such lock.
 */
#include "game/equipment/worn/weapons/RangeWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/bullets/BulletLaunchers.h"
#include "game/data/tables/EquipmentData.h"

namespace grimvale {

REGISTER_CLASS(RangeWeapon);
REGISTER_CLASS(Weapon_BlessedHammer);
REGISTER_CLASS(Wand);

void FiringWeapon::Describe(Schema<FiringWeapon>& schema) {
  schema.Extends<Weapon>();
  schema.Field("bulletLauncher", &FiringWeapon::bulletLauncher);
  schema.Field("muzzlePFX", &FiringWeapon::muzzlePFX);
}

void FiringWeapon::AttackStart(Vec3 targetPosition) {
  Weapon::AttackStart(targetPosition);
  // Undoes a hit-stop that may still hold the speed at 0, so the new attack does not start frozen.
  animator->SetFloat(CharacterActor::anim_ANIMSPEED, 1);
  PlayAttack(targetPosition);
}

void FiringWeapon::DoDamagePoint() {
  Fire();
  SetTarget(nullptr);
}

void FiringWeapon::Fire() {
  if (muzzlePFX) muzzlePFX->Play();
  bulletLauncher->DoAction();
}

void RangeWeapon::AttackStart(Vec3 targetPosition) {
  if (std::exchange(isAttacking, true)) return;
  if (Target) cachedTarget = Target;
  FiringWeapon::AttackStart(targetPosition);
}

void RangeWeapon::DoDamagePoint() {
  FiringWeapon::DoDamagePoint();
  isAttacking = false;
  cachedTarget = nullptr;
}

void RangeWeapon::LateUpdate() {
  const CharacterActor* hero = owner ? owner->AsCharacter() : nullptr;
  if (!hero) return;
  if (!isAttacking) {
    SetTarget(GameActorContainer::GetClosestCharacterActor(hero->Position(), EquipmentData->GetAttackRange(), *hero));
  }
  // During an attack the aim stays on the target it began with, even if Target changes.
  if (const GameActor* aim = isAttacking ? cachedTarget : Target) Object().LookAt(aim->Position());
}

void Weapon_BlessedHammer::Describe(Schema<Weapon_BlessedHammer>& schema) {
  schema.Extends<Weapon>();
  schema.Field("skillController", &Weapon_BlessedHammer::skillController);
}

void Weapon_BlessedHammer::AttackStart(Vec3 targetPosition) {
  // Checked before the base call, since a refused attack must not set isAttacking: no shot would
  // come to clear it.
  if (!owner->isMoving) RangeWeapon::AttackStart(targetPosition);
}

void Weapon_BlessedHammer::Fire() { skillController->InitSkill(); }

void Wand::Update() {
  // Runs first: it may fire and clear Target, and then the wand no longer turns.
  Weapon::Update();
  if (Target) Face(Target->Position());
}

}  // namespace grimvale
