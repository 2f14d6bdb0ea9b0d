/*
 * Shows one hero's grid beside the bag and rebuilds both from the saves on every change. Events
 * from selling, enchanting, merging and unlocking lead to RefreshView, which first repairs the
 * hero's list, then destroys the old cards and creates new ones. Cards report drags and clicks
 * back here, and the drag handlers share the target cell and the highlighted cells kept in this
 * class. The saves hold the truth; cards and slots last only until the next refresh.
 */
#include "game/equipment/inventory/InventoryController_Tetris.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/TetrisInventoryCard_Bag.h"
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"
#include "game/equipment/crafting/TetrisEquipmentCard_DetailView_Enhant.h"
#include "game/equipment/crafting/TetrisEquipmentMergeView.h"
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Inventory.h"
#include "game/equipment/figures/HeroStatPanel.h"
#include "game/equipment/grid/InventoryTetrisGrid.h"
#include "game/equipment/grid/TetrisSlot_Equipment.h"
#include "game/equipment/inventory/InventorySellAll.h"
#include "game/interface/UIController.h"
#include "game/interface/widgets/CoinBurst.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/Stage.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

constexpr int kDetailLayer = 8;

// Expects a piece that is not null.
bool InBag(const std::shared_ptr<TetrisEquipmentSaveData>& piece) { return piece->equipmentPosition == EquipmentPosition::Bag; }

}  // namespace

REGISTER_CLASS(InventoryController_Tetris);

void InventoryController_Tetris::Describe(Schema<InventoryController_Tetris>& schema) {
  schema.Extends<InventoryControllerBase>();
  schema.Field("bagCardPrefab", &InventoryController_Tetris::bagCardPrefab);
  schema.Field("equipmentTetrisGrid", &InventoryController_Tetris::equipmentTetrisGrid);
  schema.Field("coinBurst", &InventoryController_Tetris::coinBurst);
  schema.Field("tetrisGridCenterPoint", &InventoryController_Tetris::tetrisGridCenterPoint);
  schema.Field("dragReach", &InventoryController_Tetris::dragReach);
  schema.Field("statPanelPrefab", &InventoryController_Tetris::statPanelPrefab);
  schema.Field("statPanelContainer", &InventoryController_Tetris::statPanelContainer);
  schema.Field("bagCountText", &InventoryController_Tetris::bagCountText);
  schema.Operation("Open", &InventoryController_Tetris::Open);
}

void InventoryController_Tetris::Open() {
  // The closed screen is an inactive object, which a search of active ones alone would miss.
  if (auto* screen = Stage::GetScene().FindComponent<InventoryController_Tetris>(Inactive::Include))
    screen->Object().SetActive(true);
}

void InventoryController_Tetris::Enabled() {
  InventoryControllerBase::Enabled();
  // The grid is initialised before any refresh, since RefreshView clears and fills its cells.
  equipmentTetrisGrid->Init();
  UIController::QueueEnablingUI(Object());
  for (Event<>* change : {&ItemSystem::OnEquipmentCollectionChanged, &TetrisEquipmentCard_DetailView_Inventory::OnSaveDataChanged,
                          &TetrisSlot_Equipment::OnSlotUnlocked, &TetrisEquipmentCard_DetailView_Enhant::OnEnchantViewClosed,
                          &TetrisEquipmentMergeView::OnMergeViewClosed}) {
    Listen(*change, &InventoryController_Tetris::RefreshView);
  }
  Listen(TetrisEquipmentCard_DetailView_Inventory::OnItemSold, &InventoryController_Tetris::ItemSoldResponse);
  Listen(InventorySellAll::OnSellAll, &InventoryController_Tetris::ItemSoldResponse);
  // Until Start has run, the stored sort and the viewed hero are not loaded, so the first opening
  // leaves the refresh to Start. Later openings do it here.
  if (!hasStarted) return;
  StoreHeroVitals();
  OnInventoryViewOpen.Raise();
  RefreshView();
}

// Forgets the cells of an unfinished drag, so that the next opening does not begin with an old
// target.
void InventoryController_Tetris::Disabled() {
  InventoryControllerBase::Disabled();
  highlightedSlots.clear();
  targetPutSlot = nullptr;
}

// The base comes first because it chooses the viewed hero. Stray pieces are returned and the sort
// is loaded before the first refresh, which then already shows both.
void InventoryController_Tetris::Start() {
  InventoryControllerBase::Start();
  hasStarted = true;
  HiddenTetrisEquipmentCheckUp();
  const Preferences& preferences = GetScene().Get<Preferences>();
  // The preferences hold the enum's number, so a change in the order of SortDirection or SortType
  // would alter the meaning of stored settings.
  sortDirection = static_cast<SortDirection>(preferences.GetInt(TetrisEquipmentSortDirection));
  sortType = static_cast<SortType>(preferences.GetInt(TetrisEquipmentSortType));
  UpdateSortUI();
  OnInventoryViewOpen.Raise();
  RefreshView();
}

void InventoryController_Tetris::CloseView() {
  InventoryControllerBase::CloseView();
  OnViewClose.Raise();
}

// Rescues pieces that are marked as worn but listed by no hero. GetCurrentHeroEquipmentList finds
// a piece either through a hero's keys or through the bag, so these would appear nowhere. They go
// back with -1, as there is no hero to take them from.
void InventoryController_Tetris::HiddenTetrisEquipmentCheckUp() {
  const std::vector<std::string> worn = GetAllHeroesEquippedGUIDs();
  for (const Piece& piece : SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>()) {
    if (InBag(piece) || std::ranges::count(worn, piece->KEY) > 0) continue;
    piece->SetToUnEquip(-1);
    LogInfo("{}Is Unhidden by Check up.", piece->KEY);
  }
}

// Takes off what cannot be shown on the viewed hero's grid. A piece stays if it is not in the bag,
// has a table row, and its anchor names an existing cell. A key without a saved piece is passed
// over.
void InventoryController_Tetris::HeroUDIDCheckUp() {
  const auto hero = HeroSaveData::Find(currentViewHero);
  if (!hero) return;
  bool lostOne = false;
  // Runs over a copy of the keys, so the loop stays valid if SetToUnEquip changes the hero's own
  // list.
  for (const std::string& key : std::vector(hero->EquippedEquipmentKeys)) {
    const Piece piece = SaveHandler::Instance()->GetWithKey<TetrisEquipmentSaveData>(key);
    if (!piece) continue;
    const auto& anchor = piece->cooridnateData;
    if (!InBag(piece) && piece->GetData() && anchor && equipmentTetrisGrid->GetSlot(anchor->x, anchor->y)) continue;
    // A piece that already lies in the bag only has its stale key dealt with, which is no change
    // worth announcing. The event is raised once after the loop, however many pieces were lost.
    lostOne |= !InBag(piece);
    piece->SetToUnEquip(currentViewHero);
  }
  if (lostOne) OnEquipmentCollectionChanged.Raise();
}

std::vector<InventoryController_Tetris::Piece> InventoryController_Tetris::GetCurrentHeroEquipmentList() const {
  std::vector<Piece> pieces;
  if (const auto hero = HeroSaveData::Find(currentViewHero)) {
    for (const std::string& key : hero->EquippedEquipmentKeys) {
      const Piece piece = SaveHandler::Instance()->GetWithKey<TetrisEquipmentSaveData>(key);
      // A listed piece that lies in the bag is left out here, since the copy below adds it.
      // Otherwise it would get two cards.
      if (piece && !InBag(piece)) pieces.push_back(piece);
    }
  }
  std::ranges::copy_if(SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>(), std::back_inserter(pieces), InBag);
  return pieces;
}

// The order matters. The repair comes before the list is read, and the old cards go before the
// slots that hold them. New slots must exist before AddCard asks for one.
void InventoryController_Tetris::RefreshView() {
  InventoryControllerBase::RefreshView();
  HeroUDIDCheckUp();
  for (const auto& card : std::exchange(clonedEquipmentCards, {})) card->Object().Destroy();
  equipmentTetrisGrid->ClearSlots();
  SpawnInventorySlots(GetTetrisInventorySize());

  const std::vector<Piece> pieces = GetCurrentHeroEquipmentList();
  for (const Piece& piece : SortEquipmentList<TetrisEquipmentSaveData, TetrisEquipmentData>(pieces)) AddCard(piece);
  // Counts the bag's pieces alone, though the list also holds the worn ones. Three worn and twelve
  // in a bag of 15 give "12 / 15".
  bagCountText->SetText(fmt::format("{} / {}", std::ranges::count_if(pieces, InBag), GetTetrisInventorySize()));
  RefreshStatPanels(pieces);
  RebuildLayout();
  equipmentTetrisGrid->Refresh(currentViewHero);
}

void InventoryController_Tetris::AddCard(const Piece& piece) {
  TetrisEquipmentCard_Inventory* card;
  if (InBag(piece)) {
    // Slots were spawned just before, so this is a free slot or, in an overfull bag, the container
    // itself.
    card = &GetScene().Instantiate(*bagCardPrefab, {&GetInventorySlot()->Object()});
    card->Bind(piece, currentViewHero);
  } else {
    // Relies on HeroUDIDCheckUp, which has already taken off pieces without an anchor.
    card = equipmentTetrisGrid->CreateItemCardAt(piece, *piece->cooridnateData, currentViewHero);
  }
  card->InvCard_OnDragStart.Subscribe(this, &InventoryController_Tetris::InventoryCard_OnDragStart);
  card->InvCard_OnDragging.Subscribe(this, &InventoryController_Tetris::InventoryCard_OnDragging);
  card->InvCard_OnDragEnd.Subscribe(this, &InventoryController_Tetris::InventoryCard_OnPointerUp);
  card->InvCard_OnClick.Subscribe(this, &InventoryController_Tetris::ShowDetailView);
  clonedEquipmentCards.emplace_back(card);
}

// Makes one panel for each distinct stat among the worn pieces' affixes, in the order they are
// met. Tags are compared in lower case, so "Armor" and "armor" share a panel, which is bound to
// the spelling met first. Affixes without a row, unavailable, without a tag, or aimed at something
// other than the wearer get none.
void InventoryController_Tetris::RefreshStatPanels(const std::vector<Piece>& pieces) {
  statPanelContainer->DestroyChildren();
  std::vector<std::string> shown;
  for (const Piece& piece : pieces) {
    if (InBag(piece)) continue;
    for (const AffixSave& affix : piece->SavedAffixes) {
      const AffixData* row = FindRow<AffixData>(affix.Key);
      if (!row || !row->Available || Trim(row->StatTag).empty()) continue;
      if (row->GetStatModifierTarget() != GameActorTarget::EquipmentOwner || std::ranges::count(shown, ToLower(row->StatTag)) > 0)
        continue;
      shown.push_back(ToLower(row->StatTag));
      GetScene().Instantiate(*statPanelPrefab, {statPanelContainer}).Bind(row->StatTag);
    }
  }
}

// Works on a list of its own, so the saves can change during the loop. The event raised here is
// not among those Enabled subscribes to, hence the direct refresh.
void InventoryController_Tetris::UnEquipAll() {
  for (const Piece& piece : GetCurrentHeroEquipmentList()) {
    if (!InBag(piece)) piece->SetToUnEquip(currentViewHero);
  }
  OnEquipmentCollectionChanged.Raise();
  RefreshView();
}

void InventoryController_Tetris::ToggleSortDirection() {
  sortDirection = sortDirection == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
  SortChanged(TetrisEquipmentSortDirection, static_cast<int>(sortDirection));
}

// Switches between rarity and type only. From any other value it returns to rarity.
void InventoryController_Tetris::ToggleSortType() {
  sortType = sortType == SortType::ByRarity ? SortType::ByType : SortType::ByRarity;
  SortChanged(TetrisEquipmentSortType, static_cast<int>(sortType));
}

// The caller has already set the new sort, which RefreshView then uses to lay out the cards.
void InventoryController_Tetris::SortChanged(const char* preference, int value) {
  GetScene().Get<Preferences>().SetInt(preference, value);
  GetScene().Get<Preferences>().Flush();
  RefreshView();
  UpdateSortUI();
}

void InventoryController_Tetris::ShowDetailView(TetrisEquipmentCardBase& card) {
  GameObject* view = UIController::PopupUI(equipmentDetailViewPrefabPath, kDetailLayer);
  if (view) view->GetComponent<TetrisEquipmentCard_DetailView_Inventory>()->Bind(card.equipmentSaveData, card.heroID);
}

// Answers a single sale and the sale of everything alike.
void InventoryController_Tetris::ItemSoldResponse() {
  coinBurst->PlayResponse();
  RefreshView();
}

}  // namespace grimvale
