/*
 * Puts a weapon in a hero's hand, ties his ultimate to him and picks whom he aims at. Equip hands
 * the weapon to the view and the ultimate to the hero; from then on LateUpdate calls Aim, which
 * reads and sets the hero's own Target, and shows the aim line by its answer.
 */
#include "game/equipment/worn/uniques/UniqueWeapon.h"

#include "engine/core/Json.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroBase.h"
#include "game/characters/heroes/views/CharacterView_Grimvale.h"
#include "game/characters/skills/SkillController_CharacterActorBase.h"
#include "game/combat/actors/GameActorContainer.h"

namespace grimvale {

REGISTER_CLASS(UniqueWeapon);

void UniqueWeapon::Describe(Schema<UniqueWeapon>& schema) {
  schema.Extends<Equipment>();
  schema.Field("ultimateController", &UniqueWeapon::ultimateController);
  schema.Field("aimLine", &UniqueWeapon::aimLine);
  schema.Field("ignoreTargeting", &UniqueWeapon::ignoreTargeting);
}

void UniqueWeapon::Validate(const Json& fields, Reader& reader) {
  UniqueEquipment::Validate(fields, reader);
  if (!ultimateController) fields.Fail("a hero's weapon needs an ultimateController");
}

void UniqueWeapon::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) {
  UniqueEquipment::Equip(std::move(save), data, wearer);
  WearerView().Hold(Object());
  // A wearer without a HeroBase gets no binding, but is still set as the controller's actor below.
  if (auto* hero = wearer.GetComponent<HeroBase>()) hero->BindSkillController(ultimateController);
  ultimateController->SetCharacterActorOverride(&wearer);
}

void UniqueWeapon::UnEquip() {
  if (ultimateController) ultimateController->EndSkill();
  UniqueEquipment::UnEquip();
}

DamageSource UniqueWeapon::GetDamageSource() const {
  // Without EquipmentData the source is a default one.
  return EquipmentData ? DamageSource{DamageSource::Kind::UniqueWeapon, EquipmentData, SaveDataBase.get()} : DamageSource{};
}

void UniqueWeapon::LateUpdate() {
  if (!owner) return;
  const bool aiming = Aim(*owner->AsCharacter());
  if (aimLine) aimLine->SetActive(aiming);
}

// A target is kept until it is dead, inactive or beyond kTargetHoldRange, even if another comes
// nearer. The mana check comes after the drop, so a hero too low on mana still lets go of a lost
// target but does not look for a new one.
bool UniqueWeapon::Aim(CharacterActor& hero) const {
  // A target that an area change sent back to the pool is gone too, although it never died.
  if (const GameActor* held = hero.Target; held && (held->IsDead || !held->Object().IsActive() ||
                                                    Distance(Position(), held->Position()) > HeroBase::kTargetHoldRange)) {
    hero.SetTarget(nullptr);
  }
  if (hero.Final(StringConst::Mana) < HeroBase::kAimingMana) return false;
  if (hero.Target) return true;
  CharacterActor* found =
      GameActorContainer::GetClosestCharacterActorWithinNavmeshPath(Position(), HeroBase::kTargetSearchRange, hero);
  if (!found) return false;
  hero.SetTarget(found);
  if (!ignoreTargeting) hero.LookDirection(found->Position() - Position(), 1);
  return true;
}

}  // namespace grimvale
