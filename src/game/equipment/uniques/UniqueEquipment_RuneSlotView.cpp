/*
 * Draws an item's sockets as a row of cells, and puts runes in them once the item is enchanted.
 * Bind must come before RefreshView, which reads the stored item without a null check.
 */
#include "game/equipment/uniques/UniqueEquipment_RuneSlotView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/layout/Layout.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/equipment/runes/RuneSlot.h"

namespace grimvale {

REGISTER_CLASS(UniqueEquipment_RuneSlotView);

void UniqueEquipment_RuneSlotView::Describe(Schema<UniqueEquipment_RuneSlotView>& schema) {
  schema.Field("runeSlotGridLayout", &UniqueEquipment_RuneSlotView::runeSlotGridLayout);
  schema.Field("runeSlots", &UniqueEquipment_RuneSlotView::runeSlots);
}

void UniqueEquipment_RuneSlotView::Bind(std::shared_ptr<UniqueEquipmentSaveData> save) {
  item = std::move(save);
  RefreshView();
}

void UniqueEquipment_RuneSlotView::RefreshView() {
  SetRuneSlots(item->RuneSlots);
  if (item->Enchanted) SetSocketedRunes(*item);
}

void UniqueEquipment_RuneSlotView::SetRuneSlots(int count) {
  runeSlotGridLayout->SetColumns(count < 4 ? 1 : 2);
  for (RuneSlot* slot : runeSlots) {
    // Clearing comes first so that runes from an earlier drawing do not remain. A count of 2 shows
    // two cells, then drops to zero and below, hiding the rest.
    slot->SetEmpty();
    slot->Object().SetActive(count-- > 0);
  }
}

void UniqueEquipment_RuneSlotView::SetSocketedRunes(const UniqueEquipmentSaveData& save) {
  // With more runes than sockets, none are drawn.
  if (save.RuneSlots < std::ssize(save.SocketedRunes)) return;
  for (size_t i = 0; i < std::min(save.SocketedRunes.size(), runeSlots.size()); i++) runeSlots[i]->SetRune(save.SocketedRunes[i]);
}

}  // namespace grimvale
