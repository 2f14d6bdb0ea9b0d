#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/PopUpView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace grimvale {

class EquipmentSaveData;
class PurchaseButton;
struct EquipmentData;

NAMED_ENUM(SortDirection, Descending, Ascending);
NAMED_ENUM(SortType, ByRarity, ByType, BySocketCount);

/// A place for one card in a bag.
class InventorySlot : public Component {
 public:
  void SetToOccupied() { isFree = false; }
  bool isFree = true;
};

/// A pop-up with no behaviour of its own.
class InventoryOverview : public PopUpView {};

/// What the screens of grid pieces and of unique items share: the bag's size and slots, the sort, and the viewed hero.
class InventoryControllerBase : public PopUpView {
 public:
  static constexpr int BASE_TETRIS_INVENTORY_SLOTS = 15, BASE_UNIQUE_INVENTORY_SLOTS = 15;
  static constexpr int TETRIS_SLOTS_PER_LEVEL = 5, UNIQUE_SLOTS_PER_LEVEL = 5;

  static void Describe(Schema<InventoryControllerBase>& schema);

  static int GetTetrisInventorySize();
  static int GetUniqueInventorySize();
  /// What is worn does not count. A full bag shows its hint, unless told not to.
  static bool TetrisInventoryIsFull(bool playHint = true);
  static bool UniqueInventoryIsFull(bool playHint = true);
  /// In gold.
  static int GetInventoryPurchaseCost();
  /// The keys of the grid pieces that any hero wears.
  static std::vector<std::string> GetAllHeroesEquippedGUIDs();
  /// Puts a card into a slot and stretches it over it.
  static void SetToItemContainer(GameObject& card, GameObject& slot);

  virtual void UnEquipAll() {}
  virtual void ToggleSortDirection() {}
  virtual void ToggleSortType() {}
  virtual void RefreshView();
  void PurchaseInventorySpace();
  void CycleHeroView();

 protected:
  void Start() override;
  /// Stores the hero's armour, health and mana, with which a change of equipment builds him anew.
  static void StoreHeroVitals();

  void UpdateSortUI();
  void SpawnInventorySlots(int count);
  void ResetInventorySlots();
  /// Takes the first free slot. Once all are taken it gives the bag itself, and without slots nothing.
  RectTransform* GetInventorySlot();

  /// A stable sort by the current type and direction.
  template <class Save, class Row>
  std::vector<std::shared_ptr<Save>> SortEquipmentList(const std::vector<std::shared_ptr<Save>>& list) const {
    std::vector<SortEntry> entries;
    for (const auto& save : list) entries.push_back({save.get(), save ? FindRow<Row>(save->id) : nullptr});
    std::vector<std::shared_ptr<Save>> sorted;
    for (const size_t index : SortedOrder(entries)) sorted.push_back(list[index]);
    return sorted;
  }

  SortDirection sortDirection = SortDirection::Descending;
  SortType sortType = SortType::ByRarity;
  /// Whose equipment is shown, locked or not.
  int currentViewHero = 0;
  /// Holds the slots.
  Ref<RectTransform> bagContainer;

 private:
  struct SortEntry {
    const EquipmentSaveData* save;
    const EquipmentData* row;
  };

  std::vector<size_t> SortedOrder(const std::vector<SortEntry>& entries) const;

  Ref<Button> ascendDesendButton, filterByTypeButton, cycleHeroButton, unEquipAllButton;
  /// One of them shows the direction.
  Ref<GameObject> ascendArrow, descendArrow;
  Ref<Text> filterTypeText;
  Ref<Image> portraitImage;
  /// May be left out.
  Ref<Text> heroNameText;
  Ref<InventorySlot> inventorySlotPrefab;
  Ref<PurchaseButton> purchaseSlotButton;
  Ref<Text> purchaseInventorySlotLabel;

  std::vector<Ref<InventorySlot>> inventorySlots;
};

}  // namespace grimvale
