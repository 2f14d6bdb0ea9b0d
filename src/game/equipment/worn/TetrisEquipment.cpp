/*
 * Adds a flat health or defence boost to the base equipping, chosen by the row's value type. Other
 * types get no boost here.
 */
#include "game/equipment/worn/TetrisEquipment.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/EquipmentData.h"

namespace grimvale {

REGISTER_CLASS(TetrisEquipment);
REGISTER_CLASS(ActiveEquipment);
REGISTER_CLASS(Shield);

void TetrisEquipment::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data,
                            CharacterActor& wearer) {
  // Has to come first: it sets the owner that BoostWearer needs and the SaveDataBase read below,
  // as save itself is moved away.
  Equipment::Equip(std::move(save), data, wearer);
  const EquipmentValueType type = data.GetEquipmentValueType();
  if (type == EquipmentValueType::Health) {
    // Worked out once, from the wearer's level at this moment.
    BoostWearer(StringConst::MaxHealth, GameValue::GetEquipmentHealthBoost(data, *SaveDataBase, wearer.level));
  } else if (type == EquipmentValueType::Defence) {
    BoostWearer(StringConst::Defence, GameValue::GetEquipmentDefence(data, *SaveDataBase, wearer.level));
  }
}

DamageSource TetrisEquipment::GetDamageSource() const {
  // Before Equip there is no row, and the source is empty. Afterwards it borrows the save by raw
  // pointer.
  return EquipmentData ? DamageSource{DamageSource::Kind::GridPiece, EquipmentData, SaveDataBase.get()} : DamageSource{};
}

void TetrisEquipment::SetEquippedTransform(GameObject* container) {
  equippedTransform = container;
  Object().SetParent(container);
}

}  // namespace grimvale
