/*
 * Ties a worn item to its wearer: Equip records the owner, save and table row, places the action
 * container, and then applies the saved affixes. Subclasses call it before they add boosts of
 * their own, since those need the owner and the save. UnEquip undoes this and destroys the object,
 * while Destroyed cleans up when the object goes by another way.
 */
#include "game/equipment/worn/Equipment.h"

#include "engine/core/Json.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroBase.h"
#include "game/combat/abilities/Ability.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {

REGISTER_CLASS(Equipment);

void Equipment::Describe(Schema<Equipment>& schema) {
  schema.Extends<GameActor>();
  schema.Field("actionContainer", &Equipment::actionContainer);
  schema.Field("Ability_EquipmentActions", &Equipment::Ability_EquipmentActions);
}

void Equipment::Validate(const Json& fields, Reader& reader) {
  // Equip uses the container unchecked, so its absence is reported while the fields are read.
  if (!actionContainer) fields.Fail("equipment needs an actionContainer");
}

void Equipment::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) {
  SetOwner(&wearer);
  CampID = wearer.CampID;
  EquipmentData = &data;
  // The argument is moved from here on, so later code has to read SaveDataBase.
  SaveDataBase = std::move(save);
  combatUnit->AddStat(StringConst::EquipmentTier, SaveDataBase->tier);

  // The parent has to change before the local position and rotation are reset, so that a weapon's
  // container lines up with the wearer's.
  if (data.GetEquipmentGroup() == EquipmentGroup::Weapon) actionContainer->SetParent(wearer.GetActionContainer());
  actionContainer->name = "ActionContainer_" + data.Key;
  actionContainer->SetLocalPosition(Vec3(0));
  actionContainer->SetLocalRotation(kNoRotation);
  SetSiblingActors();
  SetChildrenActors();

  EquipAffixes();
  if (auto* hero = wearer.GetComponent<HeroBase>()) hero->InvokeRefreshUpgrades();
}

// An empty or unknown key costs only that affix: it is logged, and the rest are still applied.
void Equipment::EquipAffixes() {
  for (const AffixSave& affix : SaveDataBase->SavedAffixes) {
    if (affix.Key.empty()) {
      LogWarning("Invalid affix input format: {}", affix.Key);
    } else if (const auto* row = FindRow<AffixData>(affix.Key)) {
      EquipAffix(row, this, owner, this, &affix);
    } else {
      LogWarning("Affix data not found for key: {}", affix.Key);
    }
  }
}

void Equipment::BoostWearer(Symbol tag, int value) {
  Equipped_StatModifiers.push_back(StatModifier::CreateOn(*owner->GetCombatUnit(), tag, value));
}

void Equipment::TakeBackAbilities() {
  for (const auto& [key, holder] : Equippped_Abilities) {
    const AbilityList* abilities = holder ? holder->GetNestedAbility(key) : nullptr;
    // The same key may have come from another giver. The ability is removed only if its first
    // instance was given by this item.
    if (abilities && !abilities->empty() && abilities->front()->abilityGiver.Get() == this) holder->RemoveAbility(key);
  }
}

void Equipment::UnEquip() {
  TakeBackAbilities();
  UnEquipAffixes(this);
  // A weapon's container hangs under the wearer, so destroying the item's own object would leave
  // it behind.
  if (actionContainer) actionContainer->Destroy();
  Object().Destroy();
}

void Equipment::Destroyed() {
  GameActor::Destroyed();
  UnEquipAffixes(this);
  if (actionContainer) actionContainer->Destroy();
}

}  // namespace grimvale
