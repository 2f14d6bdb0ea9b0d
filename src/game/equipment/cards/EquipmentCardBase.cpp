/*
 * Holds what cards of owned equipment share: the save, the hero and the icon, plus a marker for
 * items whose table data has changed. An override of Bind looks up the table row first, and the
 * base then draws from it.
 */
#include "game/equipment/cards/EquipmentCardBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/tables/EquipmentData.h"
#include "game/equipment/cards/Show.h"

namespace grimvale {

void EquipmentCardBase::Describe(Schema<EquipmentCardBase>& schema) {
  schema.Field("icon", &EquipmentCardBase::icon);
  schema.Field("balanceUpdatedIcon", &EquipmentCardBase::balanceUpdatedIcon);
}

void EquipmentCardBase::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  equipmentSaveData = std::move(save);
  heroID = hero;
  if (icon) icon->SetSprite(equipmentData ? equipmentData->GetIcon() : nullptr);
  // The null test has to come first, since the other two use the row. A missing row, an
  // unavailable one and a changed one all light the same marker.
  if (!equipmentData || !equipmentData->Available || equipmentSaveData->EquipmentBalancedUpdated(equipmentData).changed) {
    ShowEquipmentIsBalanceUpdated();
  }
}

void EquipmentCardBase::ShowEquipmentIsBalanceUpdated() { Show(balanceUpdatedIcon, true); }

}  // namespace grimvale
