#include "game/equipment/cards/EquipmentColorManager.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(EquipmentColorManager);

void EquipmentColorManager::Describe(Schema<EquipmentColorManager>& schema) {
  schema.Field("itemLabelColor", &EquipmentColorManager::itemLabelColor);
}

Color EquipmentColorManager::GetLabelColor(int rarity) { return instance->itemLabelColor.at(std::clamp(rarity, 0, 4)); }

}  // namespace grimvale
