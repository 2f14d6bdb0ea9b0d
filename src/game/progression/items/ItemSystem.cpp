/*
 * Turns a grant into save data: currencies and runes change an amount, while gear becomes a record
 * that is filled in first and stored last. Gear and runes raise OnItemCollected before the record
 * is touched, and OnEquipmentCollectionChanged comes after it, so its listeners find the new
 * state. The random pickers choose the id of a table row and grant nothing.
 */
#include "game/progression/items/ItemSystem.h"

#include "engine/core/Random.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/DropItemsData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr int kLegendaryRarity = 3, kUniqueRarity = 4;

// Each call draws a new GUID as the KEY, so two items with the same id stay separate records.
// Nothing is stored here: the caller fills in the remaining fields and then calls Store().
template <class Record>
std::shared_ptr<Record> NewItem(int id, int rarity, int amount, bool isNew) {
  const auto item = std::make_shared<Record>();
  item->KEY = Rng().Guid();
  item->id = id;
  item->rarity = rarity;
  item->amount = amount;
  item->isNew = isNew;
  return item;
}

// Null for a missing row or one outside the Pets group, so every other unique item gets a record
// of its own. The match is by table id, since KEY differs from record to record.
std::shared_ptr<UniqueEquipmentSaveData> OwnedPet(const UniqueEquipmentData* row) {
  if (!row || row->GetEquipmentGroup() != EquipmentGroup::Pets) return nullptr;
  for (const auto& item : SaveHandler::Instance()->GetAll<UniqueEquipmentSaveData>()) {
    if (item->id == row->ID) return item;
  }
  return nullptr;
}

// The test is a plain function pointer, so the lambdas given to it cannot capture. The empty check
// has to come before the draw, which needs at least one row to index.
int RandomAvailableID(bool (*fits)(const TetrisEquipmentData&)) {
  const auto rows = FilterRows<TetrisEquipmentData>([&](const TetrisEquipmentData& row) { return row.Available && fits(row); });
  if (rows.empty()) throw std::logic_error("No available equipment found.");
  return rows[Rng().Index(rows.size())]->ID;
}

}  // namespace

void ItemSystem::GetCurrency(CurrencyType type, int64_t amount) {
  if (type == CurrencyType::Gold) {
    OnItemCollected.Raise(ItemType::Gold, ToInt(static_cast<double>(amount)));
    OnGoldCollected.Raise(ToInt(static_cast<double>(amount)));
    const DropItemsData* drops = LevelManager::CurrentArea() ? FindRow<DropItemsData>(LevelManager::CurrentArea()->Key) : nullptr;
    // Both events are out by now, so listeners hear of the gold although the balance stays as it
    // was. Without a current area or a drop row the gold is credited.
    if (drops && drops->SkipGoldCollect) return;
  }
  CurrencySaveData::GetCurrencySave(type)->ChangeAmount(amount);
}

std::shared_ptr<TetrisEquipmentSaveData> ItemSystem::GetNewEquipment(int id, int tier, int rarity, int amount, bool isNew,
                                                                     bool ignoreInventoryFull) {
  if (tier > GameValue::MaxTetrisEquipmentTier) {
    HintViewManager::PlayMessage("Max Tier Reached");
    return nullptr;
  }
  // Refusals come before the first event, so a piece that is turned away is never announced.
  if (!ignoreInventoryFull && InventoryControllerBase::TetrisInventoryIsFull(false)) return nullptr;
  OnItemCollected.Raise(ItemType::TetrisEquipment, 1);
  const TetrisEquipmentData* row = FindRow<TetrisEquipmentData>(id);
  // A unique row overrides the rarity asked for: a call with 1 still stores 3. With no row, the
  // caller's value stands.
  const auto piece = NewItem<TetrisEquipmentSaveData>(id, row && row->IsUnique ? kLegendaryRarity : rarity, amount, isNew);
  piece->tier = tier;
  // This call takes no arguments, so id, rarity and tier must already be on the piece.
  piece->SetNewEquipmentAffixes();
  piece->Store();
  OnEquipmentCollectionChanged.Raise();
  return piece;
}

std::shared_ptr<UniqueEquipmentSaveData> ItemSystem::GetNewUniqueEquipment(int id, int rolledSlots, bool isNew,
                                                                           bool invokeChange) {
  OnItemCollected.Raise(ItemType::UniqueEquipment, 1);
  const UniqueEquipmentData* row = FindRow<UniqueEquipmentData>(id);
  auto item = OwnedPet(row);
  // For an owned pet, rolledSlots and isNew are ignored and no second record is made.
  if (item) {
    item->SetAmount(1);
  } else {
    item = NewItem<UniqueEquipmentSaveData>(id, kUniqueRarity, 1, isNew);
    item->RuneSlots = rolledSlots;
    for (const AffixData* affix : row ? row->GetImplicitAffixes() : std::vector<const AffixData*>()) {
      item->SavedAffixes.push_back(UniqueEquipmentSaveData::GetNewAffixSave(affix->Key, AffixSaveType::Implicit));
    }
    item->Store();
  }
  if (invokeChange) OnEquipmentCollectionChanged.Raise();
  return item;
}

void ItemSystem::GetRune(int id) {
  OnItemCollected.Raise(ItemType::Rune, 1);
  RuneSaveData::GetOrCreateRuneSaveData(id)->ChangeAmount(1);
}

int ItemSystem::GetRandomEquipmentID() {
  return RandomAvailableID([](const TetrisEquipmentData&) { return true; });
}

int ItemSystem::GetRandomLegendaryID() {
  return RandomAvailableID([](const TetrisEquipmentData& row) {
    // Throws while the player has not yet reached the act and tier of any available unique row.
    return row.IsUnique && LevelSaveData::HasReachedActAndTier(row.RequiredTier, row.RequiredAct);
  });
}

int ItemSystem::GetNonLegendaryEquipmentID() {
  return RandomAvailableID([](const TetrisEquipmentData& row) { return !row.IsUnique; });
}

}  // namespace grimvale
