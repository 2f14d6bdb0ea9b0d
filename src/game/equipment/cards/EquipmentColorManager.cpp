/*
 * Looks up equipment colours by rarity in lists that the scene supplies. The static getters reach
 * the lists through the shared instance, which is set when the component is created. ByRarity
 * handles a missing manager, an empty list and a rarity outside the list, so callers need no
 * checks of their own.
 */
#include "game/equipment/cards/EquipmentColorManager.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace grimvale {
namespace {

template <class T>
const T& ByRarity(const std::vector<T>* list, int rarity) {
  // Static because the function returns a reference, and a local fallback would be gone by the
  // time the caller read it.
  static const T plain;
  // With five entries, rarity 7 reads entry 4 and rarity -1 reads entry 0. An empty list must be
  // caught first, because its upper bound would be -1, below the lower bound, which std::clamp
  // does not allow.
  return list && !list->empty() ? (*list)[std::clamp(rarity, 0, static_cast<int>(list->size()) - 1)] : plain;
}

}  // namespace

REGISTER_CLASS(EquipmentColorManager);

void EquipmentUISetting::Describe(Schema<EquipmentUISetting>& schema) {
  schema.Field("nameTextColor", &EquipmentUISetting::nameTextColor);
  schema.Field("cardPanelColor", &EquipmentUISetting::cardPanelColor);
  schema.Field("glowPanelColor", &EquipmentUISetting::glowPanelColor);
  schema.Field("inventoryCardFrameColor", &EquipmentUISetting::inventoryCardFrameColor);
  schema.Field("tierPanelColor", &EquipmentUISetting::tierPanelColor);
  schema.Field("menuPanelColor", &EquipmentUISetting::menuPanelColor);
  schema.Field("romanTierPanelColor", &EquipmentUISetting::romanTierPanelColor);
  schema.Field("tierKey", &EquipmentUISetting::tierKey);
}

void EquipmentColorManager::Describe(Schema<EquipmentColorManager>& schema) {
  schema.Field("itemLabelColor", &EquipmentColorManager::itemLabelColor);
  schema.Field("uISettings", &EquipmentColorManager::uISettings);
  schema.Field("equippedTetrisColor", &EquipmentColorManager::equippedTetrisColor);
  schema.Field("WarningRed", &EquipmentColorManager::WarningRed);
  schema.Field("itemFrameColor", &EquipmentColorManager::itemFrameColor);
  schema.Field("dullTetrisColor", &EquipmentColorManager::dullTetrisColor);
}

// The reference points into the manager's own list, so use it at once and do not keep it beyond
// the manager.
const EquipmentUISetting& EquipmentColorManager::GetUISetting(int rarity) {
  return ByRarity(instance ? &instance->uISettings : nullptr, rarity);
}

// The return type stands before the class qualifier, so Color here is the colour type and not the
// class's constant of the same name, which holds a closing tag.
Color EquipmentColorManager::GetLabelColor(int rarity) {
  return ByRarity(instance ? &instance->itemLabelColor : nullptr, rarity);
}

Color EquipmentColorManager::GetCellColor(int rarity) {
  return ByRarity(instance ? &instance->equippedTetrisColor : nullptr, rarity);
}

Color EquipmentColorManager::GetWarningColor() { return instance ? instance->WarningRed : kWhite; }

}  // namespace grimvale
