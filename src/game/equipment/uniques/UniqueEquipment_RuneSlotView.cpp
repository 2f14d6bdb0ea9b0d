#include "game/equipment/uniques/UniqueEquipment_RuneSlotView.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(UniqueEquipment_RuneSlotView);

void UniqueEquipment_RuneSlotView::Describe(Schema<UniqueEquipment_RuneSlotView>& schema) {
  schema.Field("runeSlots", &UniqueEquipment_RuneSlotView::runeSlots);
}

void UniqueEquipment_RuneSlotView::SetSlots(int count) {
  for (const Ref<GameObject>& slot : runeSlots) slot->SetActive(count-- > 0);
}

}  // namespace grimvale
