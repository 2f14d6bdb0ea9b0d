#pragma once

#include "game/equipment/inventory/InventoryControllerBase.h"

namespace grimvale {

class EquipmentSlot;
class UniqueEquipmentCardBase;
class UniqueEquipmentCard_Inventory;
class UniqueEquipmentSaveData;

/// The screen of unique items: what the viewed hero wears, above the bag that all heroes share.
class InventoryController_Unique : public InventoryControllerBase {
 public:
  /// The keys of the sort's preferences.
  static constexpr const char* UniqueEquipmentSortDirection = "UniqueEquipmentSortDirection";
  static constexpr const char* UniqueEquipmentSortType = "UniqueEquipmentSortType";

  static void Describe(Schema<InventoryController_Unique>& schema);
  /// Returns to the bag whatever is marked as worn but listed by no hero.
  static void HiddenUniqueEquipmentCheckUp();

  /// What the viewed hero wears, then the bag.
  std::vector<std::shared_ptr<UniqueEquipmentSaveData>> GetCurrentHeroEquippedList() const;
  void RefreshView() override;
  void UnEquipAll() override;
  void ToggleSortDirection() override;
  void ToggleSortType() override;
  void CloseView() override;
  void ShowDetailView(UniqueEquipmentCardBase& card);

  static inline Event<> ViewClose, OnUnEquipAll;

 private:
  void Enabled() override;
  void Start() override;
  void RememberSort(const char* preference, int value);

  Ref<UniqueEquipmentCard_Inventory> inventoryCardPrefab;
  /// One for each wearing position.
  std::vector<Ref<EquipmentSlot>> equipmentSlots;

  std::vector<Ref<GameObject>> clonedInventoryCards;
};

}  // namespace grimvale
