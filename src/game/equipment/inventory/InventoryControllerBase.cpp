/*
 * Keeps what the equipment screens share: bag sizes and their purchase, the viewed hero, the slot
 * objects and the sort order. One level in the player's save drives both bag sizes and the price
 * of the next enlargement. Start wires the buttons to virtual methods, so a derived screen's
 * overrides answer the clicks. A derived screen spawns slots first and then takes them one by one
 * through GetInventorySlot while it places its cards.
 */
#include "game/equipment/inventory/InventoryControllerBase.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/EquipmentData.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

// The index is the hero's id in the saves, and the name completes the sprite name "Hero_..." and
// the text key "EquipmentView_...". Reordering the list would show the wrong portrait for a hero.
constexpr std::array kHeroes{"Gunslinger", "Berserker", "IceMage", "Druid", "ShieldHero"};
constexpr int kHeroCount = kHeroes.size();

int SpaceLevel() {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  return player ? player->InventorySpaceLevel : 0;
}

// Counts the records of one kind whose position is Bag. Only a full bag plays the hint, and only
// when the caller asks for it, so a silent check passes false.
template <class Save>
bool BagIsFull(int capacity, bool playHint) {
  const bool full =
      std::ranges::count(SaveHandler::Instance()->GetAll<Save>(), EquipmentPosition::Bag, &Save::equipmentPosition) >= capacity;
  if (full && playHint) HintViewManager::PlayMessage("YOUR_INVENTORY_IS_FULL");
  return full;
}

/// A bag is bought no larger than its view can hold.
bool BagIsAtItsLargest() { return SpaceLevel() >= PlayerSaveData::MaxInventorySpaceLevel; }

}  // namespace

REGISTER_CLASS(InventorySlot);
REGISTER_CLASS(InventoryOverview);

void InventoryControllerBase::Describe(Schema<InventoryControllerBase>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("ascendDesendButton", &InventoryControllerBase::ascendDesendButton);
  schema.Field("ascendArrow", &InventoryControllerBase::ascendArrow);
  schema.Field("descendArrow", &InventoryControllerBase::descendArrow);
  schema.Field("filterByTypeButton", &InventoryControllerBase::filterByTypeButton);
  schema.Field("filterTypeText", &InventoryControllerBase::filterTypeText);
  schema.Field("portraitImage", &InventoryControllerBase::portraitImage);
  schema.Field("heroNameText", &InventoryControllerBase::heroNameText);
  schema.Field("cycleHeroButton", &InventoryControllerBase::cycleHeroButton);
  schema.Field("unEquipAllButton", &InventoryControllerBase::unEquipAllButton);
  schema.Field("inventorySlotPrefab", &InventoryControllerBase::inventorySlotPrefab);
  schema.Field("bagContainer", &InventoryControllerBase::bagContainer);
  schema.Field("purchaseSlotButton", &InventoryControllerBase::purchaseSlotButton);
  schema.Field("purchaseInventorySlotLabel", &InventoryControllerBase::purchaseInventorySlotLabel);
}

int InventoryControllerBase::GetTetrisInventorySize() {
  return BASE_TETRIS_INVENTORY_SLOTS + TETRIS_SLOTS_PER_LEVEL * SpaceLevel();
}

int InventoryControllerBase::GetUniqueInventorySize() {
  return BASE_UNIQUE_INVENTORY_SLOTS + UNIQUE_SLOTS_PER_LEVEL * SpaceLevel();
}

bool InventoryControllerBase::TetrisInventoryIsFull(bool playHint) {
  return BagIsFull<TetrisEquipmentSaveData>(GetTetrisInventorySize(), playHint);
}

bool InventoryControllerBase::UniqueInventoryIsFull(bool playHint) {
  return BagIsFull<UniqueEquipmentSaveData>(GetUniqueInventorySize(), playHint);
}

// Rises with the levels already bought: 5000 at level 0, 7500 at level 1, 10000 at level 2.
int InventoryControllerBase::GetInventoryPurchaseCost() { return 5000 + 2500 * SpaceLevel(); }

// Joins the lists hero by hero in order of id. A hero without save data adds nothing.
std::vector<std::string> InventoryControllerBase::GetAllHeroesEquippedGUIDs() {
  std::vector<std::string> keys;
  for (int id = 0; id < kHeroCount; id++) {
    if (const auto hero = HeroSaveData::Find(id))
      keys.insert(keys.end(), hero->EquippedEquipmentKeys.begin(), hero->EquippedEquipmentKeys.end());
  }
  return keys;
}

// The scale is set back to 1 after the change of parent, because keeping the local pose also keeps
// the scale the card had before.
void InventoryControllerBase::SetToItemContainer(GameObject& card, GameObject& slot) {
  card.SetParent(&slot, Keep::LocalPose);
  card.SetLocalScale(Vec3(1));
  RectTransform::Of(card).Stretch();
}

void InventoryControllerBase::StoreHeroVitals() {
  if (HeroPlayer::instance) HeroPlayer::instance->SaveCondition();
}

// The viewed hero is set to the selected one here and not in RefreshView, so a refresh keeps the
// hero that CycleHeroView has reached.
void InventoryControllerBase::Start() {
  PopUpView::Start();
  StoreHeroVitals();
  unEquipAllButton->onClick.Subscribe(this, &InventoryControllerBase::UnEquipAll);
  ascendDesendButton->onClick.Subscribe(this, &InventoryControllerBase::ToggleSortDirection);
  filterByTypeButton->onClick.Subscribe(this, &InventoryControllerBase::ToggleSortType);
  purchaseSlotButton->onClick.Subscribe(this, &InventoryControllerBase::PurchaseInventorySpace);
  cycleHeroButton->onClick.Subscribe(this, &InventoryControllerBase::CycleHeroView);
  currentViewHero = PlayerSaveData::GetPlayerSaveData()->SelectedHero;
}

void InventoryControllerBase::RefreshView() {
  const int cost = GetInventoryPurchaseCost();
  purchaseInventorySlotLabel->SetText(StringExtension::Format(StringExtension::Translate("EquipmentView_PurchaseInventorySlots"),
                                                              {std::to_string(TETRIS_SLOTS_PER_LEVEL)}));
  purchaseSlotButton->SetCost(CurrencyType::Gold, cost, false, true, false);
  // True only while the bag can still grow and the gold covers the next level.
  purchaseSlotButton->SetView(!BagIsAtItsLargest() && CurrencySaveData::CanAfford(CurrencyType::Gold, cost));
  // With an id outside the list the portrait and name stay as they were, while the purchase button
  // above is already up to date.
  if (currentViewHero < 0 || currentViewHero >= kHeroCount) return;
  const std::string hero = kHeroes[currentViewHero];
  portraitImage->SetSprite(GetScene().GetAssets().Find<Sprite>("Hero_" + hero));
  // A hero without save data is drawn in grey.
  portraitImage->SetSaturation(HeroSaveData::Find(currentViewHero) ? 1 : 0);
  if (heroNameText) heroNameText->SetText(StringExtension::Translate("EquipmentView_" + hero));
}

// Checks the limit and the gold before it changes either save. The cost is read before
// AddInventorySpace, since it depends on the level. RefreshView is virtual, so a derived screen
// can rebuild its slots for the new size.
void InventoryControllerBase::PurchaseInventorySpace() {
  if (BagIsAtItsLargest()) return;
  const int cost = GetInventoryPurchaseCost();
  if (!CurrencySaveData::CanAfford(CurrencyType::Gold, cost, true)) return;
  CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(-cost);
  PlayerSaveData::GetPlayerSaveData()->AddInventorySpace();
  RefreshView();
}

// Steps through the heroes and wraps: 3 goes to 4, and 4 back to 0. A negative id also leads to 0.
// Heroes without save data are not skipped.
void InventoryControllerBase::CycleHeroView() {
  currentViewHero = currentViewHero >= 0 && currentViewHero + 1 < kHeroCount ? currentViewHero + 1 : 0;
  RefreshView();
}

void InventoryControllerBase::UpdateSortUI() {
  ascendArrow->SetActive(sortDirection == SortDirection::Ascending);
  descendArrow->SetActive(sortDirection == SortDirection::Descending);
  // Looks up a key such as "EquipmentView_SortByRarity". The label's present text is the fallback
  // if there is no translation.
  filterTypeText->SetText(StringExtension::TranslateOr("EquipmentView_Sort" + EnumName(sortType), filterTypeText->GetText()));
}

// Replaces the whole set of slots. The member list is emptied before the old objects are
// destroyed, and the new slots start out free. Cards sitting in the old slots should be cleared
// away first.
void InventoryControllerBase::SpawnInventorySlots(int count) {
  for (InventorySlot* slot : std::exchange(inventorySlots, {})) slot->Object().Destroy();
  for (int i = 0; i < count; i++) {
    InventorySlot& slot = GetScene().Instantiate(*inventorySlotPrefab, {&bagContainer->Object()});
    slot.Object().name = fmt::format("InventorySlot_{}", i);
    inventorySlots.emplace_back(&slot);
  }
}

void InventoryControllerBase::ResetInventorySlots() {
  for (InventorySlot* slot : inventorySlots) slot->isFree = true;
}

// Marks the slot it returns as occupied, so each call moves on to the next one. When the bag holds
// more than its slots, the extra cards are placed directly in the container instead of being lost.
RectTransform* InventoryControllerBase::GetInventorySlot() {
  if (inventorySlots.empty()) return nullptr;
  for (InventorySlot* slot : inventorySlots) {
    if (!slot->isFree) continue;
    slot->SetToOccupied();
    return &RectTransform::Of(slot->Object());
  }
  return bagContainer;
}

// Returns indices into entries, not the entries themselves, so the caller can reorder its own
// list. Each entry gets a key of a number and a text, of which the sort type fills at most one. A
// missing save or row leaves the key at 0 or empty, and so does a save that is not a unique item
// when sorting by sockets.
std::vector<size_t> InventoryControllerBase::SortedOrder(const std::vector<SortEntry>& entries) const {
  std::vector<std::pair<int, std::string>> keys;
  for (const auto& [save, row] : entries) {
    auto& [number, text] = keys.emplace_back();
    if (sortType == SortType::ByRarity && save) number = save->rarity;
    if (sortType == SortType::ByType && row) text = ToLower(row->EquipmentType);
    if (sortType != SortType::BySocketCount) continue;
    if (const auto* unique = dynamic_cast<const UniqueEquipmentSaveData*>(save)) number = unique->RuneSlots;
  }
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&](size_t a, size_t b) {
    // Equal keys fall back to their index, which keeps their input order in both directions and
    // gives the sort the strict order it requires. Rarities 2, 5, 2 come out as indices 1, 0, 2
    // when descending and 0, 2, 1 when ascending.
    return keys[a] == keys[b] ? a < b : (keys[a] < keys[b]) == (sortDirection == SortDirection::Ascending);
  });
  return order;
}

}  // namespace grimvale
