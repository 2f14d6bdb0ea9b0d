/*
 * Builds the screen of unique items from the save data and keeps it in step with it. Start
 * restores the sort choice and repairs stray items before the first drawing. After that, save
 * events, sort toggles and UnEquipAll lead to RefreshView, which throws the old cards away and
 * makes new ones from GetCurrentHeroEquippedList. A pressed card reports back to ShowDetailView,
 * which opens the popup where the item can be changed.
 */
#include "game/equipment/uniques/InventoryController_Unique.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/cards/EquipmentSlot.h"
#include "game/equipment/uniques/UniqueEquipmentCard_DetailView.h"
#include "game/equipment/uniques/UniqueEquipmentCard_Inventory.h"
#include "game/interface/UIController.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/TemplateNames.h"

namespace grimvale {
namespace {

constexpr int kDetailLayer = 9;

}  // namespace

REGISTER_CLASS(InventoryController_Unique);

void InventoryController_Unique::Describe(Schema<InventoryController_Unique>& schema) {
  schema.Extends<InventoryControllerBase>();
  schema.Field("inventoryCardPrefab", &InventoryController_Unique::inventoryCardPrefab);
  schema.Field("equipmentSlots", &InventoryController_Unique::equipmentSlots);
}

void InventoryController_Unique::Enabled() {
  InventoryControllerBase::Enabled();
  // The loop goes over addresses because an initializer list cannot hold references. The four
  // events share one handler, since RefreshView rebuilds the cards from scratch whatever the
  // change was.
  for (Event<>* change : {&UniqueEquipmentSaveData::OnEquipPositionChanged, &UniqueEquipmentSaveData::OnSaveDataChanged,
                          &UniqueEquipmentSaveData::OnSalvaged, &ItemSystem::OnEquipmentCollectionChanged}) {
    Listen(*change, &InventoryController_Unique::RefreshView);
  }
}

void InventoryController_Unique::Start() {
  InventoryControllerBase::Start();
  const Preferences& preferences = GetScene().Get<Preferences>();
  // The enums are stored as plain integers, so renumbering their enumerators would change what an
  // already saved preference means. Without a saved value the screen sorts by type, descending.
  sortDirection =
      static_cast<SortDirection>(preferences.GetInt(UniqueEquipmentSortDirection, static_cast<int>(SortDirection::Descending)));
  sortType = static_cast<SortType>(preferences.GetInt(UniqueEquipmentSortType, static_cast<int>(SortType::ByType)));
  UpdateSortUI();
  // Runs before RefreshView so that an item it returns to the bag is already there in the first
  // drawing.
  HiddenUniqueEquipmentCheckUp();
  RefreshView();
}

// An item that is marked as worn but listed by no hero would show up nowhere, because
// GetCurrentHeroEquippedList takes worn items from a hero's list and the rest by their Bag
// position. The first loop gathers the keys of all heroes, not just the viewed one, so that
// another hero's gear is left alone.
void InventoryController_Unique::HiddenUniqueEquipmentCheckUp() {
  std::set<std::string> worn;
  for (const auto& hero : SaveHandler::Instance()->GetAll<HeroSaveData>())
    worn.insert(hero->EquippedUniqueKeys.begin(), hero->EquippedUniqueKeys.end());
  for (const auto& item : SaveHandler::Instance()->GetAll<UniqueEquipmentSaveData>()) {
    if (item->equipmentPosition == EquipmentPosition::Bag || worn.contains(item->KEY)) continue;
    // No hero lists the item, so -1 is passed in place of a hero's id.
    item->SetToUnEquip(-1);
    LogInfo("{}Is Unhidden by Check up.", item->KEY);
  }
}

std::vector<std::shared_ptr<UniqueEquipmentSaveData>> InventoryController_Unique::GetCurrentHeroEquippedList() const {
  const auto isInBag = [](const auto& item) { return item->equipmentPosition == EquipmentPosition::Bag; };
  std::vector<std::shared_ptr<UniqueEquipmentSaveData>> items;
  if (const auto hero = HeroSaveData::Find(currentViewHero)) items = hero->GetEquippedUniques();
  // A hero's list may still name an item whose position is Bag. It is dropped here because the
  // next step adds the bag's items, and it would otherwise appear twice.
  std::erase_if(items, isInBag);
  std::ranges::copy_if(SaveHandler::Instance()->GetAll<UniqueEquipmentSaveData>(), std::back_inserter(items), isInBag);
  return items;
}

void InventoryController_Unique::RefreshView() {
  InventoryControllerBase::RefreshView();
  // The exchange empties the member before the first card is destroyed, so the list does not keep
  // references to cards that are gone.
  for (GameObject* card : std::exchange(clonedInventoryCards, {})) card->Destroy();
  SpawnInventorySlots(GetUniqueInventorySize());
  ResetInventorySlots();

  for (const auto& item : SortEquipmentList<UniqueEquipmentSaveData, UniqueEquipmentData>(GetCurrentHeroEquippedList())) {
    const bool isWorn = item->equipmentPosition != EquipmentPosition::Bag;
    // GetEquipmentSlot gives null when the screen has no slot for the position. The card then goes
    // into a bag cell, so the item stays visible.
    const EquipmentSlot* slot = isWorn ? GetEquipmentSlot(equipmentSlots, item->equipmentPosition) : nullptr;
    GameObject& place = slot ? *slot->GetItemContainer() : GetInventorySlot()->Object();
    UniqueEquipmentCard_Inventory& card = GetScene().Instantiate(*inventoryCardPrefab, {&place});
    card.Bind(item, currentViewHero);
    card.OnCardPressed.Subscribe(this, &InventoryController_Unique::ShowDetailView);
    SetToItemContainer(card.Object(), place);
    clonedInventoryCards.emplace_back(&card.Object());
  }
}

void InventoryController_Unique::ShowDetailView(UniqueEquipmentCardBase& card) {
  GameObject* view = UIController::PopupUI(named::UniqueEquipmentDetailView, kDetailLayer);
  // The popup gets the hero the card was bound with, which is the hero viewed when the card was
  // made.
  if (view) view->GetComponent<UniqueEquipmentCard_DetailView>()->Bind(card.equipmentSaveData, card.heroID);
}

void InventoryController_Unique::UnEquipAll() {
  // The list is a separate vector of shared pointers, so unequipping can change the hero's own
  // list without disturbing this loop.
  for (const auto& item : GetCurrentHeroEquippedList()) {
    if (item->equipmentPosition != EquipmentPosition::Bag) item->SetToUnEquip(currentViewHero, false);
  }
  OnUnEquipAll.Raise();
  RefreshView();
}

void InventoryController_Unique::ToggleSortDirection() {
  sortDirection = sortDirection == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
  RememberSort(UniqueEquipmentSortDirection, static_cast<int>(sortDirection));
}

void InventoryController_Unique::ToggleSortType() {
  sortType = sortType == SortType::ByType ? SortType::BySocketCount : SortType::ByType;
  RememberSort(UniqueEquipmentSortType, static_cast<int>(sortType));
}

// The callers change sortDirection or sortType first, because RefreshView sorts the cards anew.
// The flush writes the choice out at once instead of leaving it to a later save.
void InventoryController_Unique::RememberSort(const char* preference, int value) {
  Preferences& preferences = GetScene().Get<Preferences>();
  preferences.SetInt(preference, value);
  preferences.Flush();
  RefreshView();
  UpdateSortUI();
}

void InventoryController_Unique::CloseView() {
  InventoryControllerBase::CloseView();
  ViewClose.Raise();
}

}  // namespace grimvale
