/*
 * Adds the wearer's side of putting an item on: armour raises his defence, and headgear is shown
 * on his character view. Each Equip runs its base class first and then acts on the item's
 * equipment group, so other groups pass through with no extra effect.
 */
#include "game/equipment/worn/uniques/UniqueEquipment.h"

#include "engine/scene/Schema.h"
#include "game/characters/heroes/views/CharacterView_Grimvale.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/EquipmentData.h"

namespace grimvale {

REGISTER_CLASS(UniqueEquipment);
REGISTER_CLASS(UniqueWearables);

void UniqueEquipment::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data,
                            CharacterActor& wearer) {
  Equipment::Equip(std::move(save), data, wearer);
  if (data.GetEquipmentGroup() == EquipmentGroup::Armor) {
    // save was moved away above, so the saved values are read from SaveDataBase.
    BoostWearer(StringConst::Defence, GameValue::GetEquipmentDefence(data, *SaveDataBase, wearer.level));
  }
}

CharacterView_Grimvale& UniqueEquipment::WearerView() const {
  auto* view = dynamic_cast<CharacterView_Grimvale*>(owner->AsCharacter()->GetCharacterView());
  if (!view) throw std::logic_error(fmt::format("\"{}\" has no CharacterView_Grimvale", owner->Object().name));
  return *view;
}

void UniqueWearables::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data,
                            CharacterActor& wearer) {
  UniqueEquipment::Equip(std::move(save), data, wearer);
  if (data.GetEquipmentGroup() != EquipmentGroup::HeadGear) return;
  // Kept because UnEquip reaches the view after the base class has already taken the item off.
  cachedCharacterView = &WearerView();
  cachedCharacterView->EquipHeadGear(Object());
}

void UniqueWearables::UnEquip() {
  UniqueEquipment::UnEquip();
  if (cachedCharacterView) cachedCharacterView->UnequipHeadGear();
}

}  // namespace grimvale
