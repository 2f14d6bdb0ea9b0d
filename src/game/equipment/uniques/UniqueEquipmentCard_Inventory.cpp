/*
 * Fills the card of a unique item from its save and passes presses on to the screen that made it.
 * Bind runs from the inventory card through the unique base class to the general card, and the
 * rune sockets are bound last.
 */
#include "game/equipment/uniques/UniqueEquipmentCard_Inventory.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/cards/EquipmentSlot.h"
#include "game/equipment/uniques/UniqueEquipment_RuneSlotView.h"

namespace grimvale {

REGISTER_CLASS(UniqueEquipmentCard_Inventory);

void UniqueEquipmentCardBase::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  // The cast is unchecked and shares ownership, so save is still valid when it is moved into the
  // base class.
  uniqueEquipmentSaveData = std::static_pointer_cast<UniqueEquipmentSaveData>(save);
  equipmentData = uniqueEquipmentSaveData->GetData();
  EquipmentCardBase::Bind(std::move(save), hero);
}

void UniqueEquipmentCard_Inventory::Describe(Schema<UniqueEquipmentCard_Inventory>& schema) {
  schema.Extends<EquipmentCardBase>();
  schema.Field("button", &UniqueEquipmentCard_Inventory::button);
  schema.Field("additionalInfo", &UniqueEquipmentCard_Inventory::additionalInfo);
  schema.Field("isNew", &UniqueEquipmentCard_Inventory::isNew);
}

void UniqueEquipmentCard_Inventory::Start() { button->onClick.Subscribe(this, &UniqueEquipmentCard_Inventory::CardPress); }

void UniqueEquipmentCard_Inventory::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  UniqueEquipmentCardBase::Bind(std::move(save), hero);
  // The row can be missing, and the object then keeps its name.
  if (equipmentData) Object().name = "UniqueCard_" + equipmentData->Key;
  // The badge reads the flag before the next line clears it. In the other order the badge would
  // not appear.
  isNew->SetActive(equipmentSaveData->isNew);
  if (equipmentSaveData->isNew) equipmentSaveData->SetToNotNew();
  additionalInfo->Bind(uniqueEquipmentSaveData);
}

EquipmentSlot* GetEquipmentSlot(const std::vector<Ref<EquipmentSlot>>& slots, EquipmentPosition position) {
  for (EquipmentSlot* slot : slots) {
    // Empty entries in the list are skipped.
    if (slot && slot->GetEquipmentPosition() == position) return slot;
  }
  LogWarning("No EquipmentSlot found for EquipmentPosition: {}", EnumName(position));
  return nullptr;
}

}  // namespace grimvale
