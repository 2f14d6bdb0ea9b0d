/*
 * Turns a reward list into saved items and a matching list of things to show. GetItemsThen finds
 * the row, and GetItemsFromCode feeds its entries one by one to a Grant, which calls ItemSystem
 * and collects what the player will see. OnGetItems hands that list over, and the returned flag
 * decides whether onGot has to wait. LacksRoomFor asks about the bags beforehand and grants
 * nothing.
 */
#include "game/progression/rewards/GetItemHandler.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencyItem.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/progression/battlepass/BattlePassManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/progression/rewards/GetItemView.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

bool IsBaggedUnique(ItemType type) { return type == ItemType::LowUniqueEquipment || type == ItemType::HighUniqueEquipment; }

std::optional<CurrencyType> CurrencyOf(ItemType type) {
  switch (type) {
    case ItemType::Gems: return CurrencyType::Gem;
    case ItemType::Gold: return CurrencyType::Gold;
    case ItemType::Key: return CurrencyType::DungeonKey;
    case ItemType::Shards: return CurrencyType::Shard;
    case ItemType::SilverKey: return CurrencyType::SilverKey;
    case ItemType::MagicKey: return CurrencyType::MagicKey;
    // For these types the name itself links the two enums, so renaming a value on one side breaks
    // the link. Other types are no currency and go on to the later branches of Add.
    default: return EnumName(type).starts_with("Enchant_") ? ParseEnum<CurrencyType>(EnumName(type)) : std::nullopt;
  }
}

// Null for an empty list, which callers must test. The result points at a table row, not into the
// vector, so a temporary vector will do.
const UniqueEquipmentData* RandomOf(const std::vector<const UniqueEquipmentData*>& rows) {
  return rows.empty() ? nullptr : rows[Rng().Index(rows.size())];
}

/// One list's grant. Each bag is tested at the first entry that needs it, so that a list is never cut off midway.
struct Grant {
  void Add(const GetItem& entry) {
    using enum ItemType;
    if (const auto currency = CurrencyOf(entry.itemType)) {
      ItemSystem::GetCurrency(*currency, entry.value);
      shown.push_back(std::make_shared<CurrencyItem>(*currency, entry.value));
    } else if (entry.itemType == RandomEquipment) {
      // Asked once per list and then remembered: with one free place and three such entries, the
      // answer stays "not full" and all three are requested.
      if (!gridBagFull) gridBagFull = InventoryControllerBase::TetrisInventoryIsFull();
      if (!*gridBagFull)
        shown.push_back(ItemSystem::GetNewEquipment(ItemSystem::GetRandomEquipmentID(), 0, 0, entry.value, true, true));
    } else if (entry.itemType == RandomUniqueEquipment) {
      const UniqueEquipmentData* row = RandomOf(AllRows<UniqueEquipmentData>());
      if (row) shown.push_back(ItemSystem::GetNewUniqueEquipment(row->ID, Rng().Range(0, 7), true, true));
    } else if (entry.itemType == RandomLowRunes || entry.itemType == RandomHighRunes) {
      // Each rune is drawn by itself, so a value of 3 gives three cards of one, even when two
      // share an id.
      for (int i = 0; i < entry.value; i++) AddRune(entry.itemType == RandomLowRunes ? Rng().Range(0, 5) : Rng().Range(5, 13));
    } else if (IsBaggedUnique(entry.itemType)) {
      if (!uniqueBagFull) uniqueBagFull = InventoryControllerBase::UniqueInventoryIsFull();
      for (int i = 0; i < entry.value && !*uniqueBagFull; i++) AddRandomUnique(entry.itemType == HighUniqueEquipment);
    } else if (entry.itemType == MonthlyPet) {
      AddUnique(BattlePassManager::GetMonthlyPetData(), 0);
    }
  }

  void AddRune(int id) {
    ItemSystem::GetRune(id);
    const auto stack = std::make_shared<RuneSaveData>();
    stack->KEY = std::to_string(id);
    stack->amount = 1;
    shown.push_back(stack);
  }

  void AddRandomUnique(bool maySocket) {
    // Read anew for each piece. A pet can be drawn only if the player already owns it; other
    // groups need only be available.
    const std::vector<int> pets = GetItemHandler::GetUnlockedPets();
    const UniqueEquipmentData* row = RandomOf(FilterRows<UniqueEquipmentData>([&](const UniqueEquipmentData& each) {
      return each.Available && (each.GetEquipmentGroup() != EquipmentGroup::Pets || std::ranges::count(pets, each.ID) > 0);
    }));
    if (!row) return;
    const bool takesSocket =
        row->GetEquipmentGroup() == EquipmentGroup::Weapon || row->GetEquipmentGroup() == EquipmentGroup::Armor;
    // Sockets need both a high entry and a weapon or armor; otherwise the piece gets 0.
    AddUnique(row, maySocket && takesSocket ? Rng().Range(0, 2) : 0);
  }

  /// Shows one copy, even of a pet that the player has many of.
  void AddUnique(const UniqueEquipmentData* row, int slots) {
    if (!row) return;
    const auto copy = std::make_shared<UniqueEquipmentSaveData>();
    // This call is the grant itself. The copy only takes over the resulting rarity for display, so
    // changing the copy leaves the granted item alone.
    copy->rarity = ItemSystem::GetNewUniqueEquipment(row->ID, slots, true, true)->rarity;
    copy->id = row->ID;
    copy->amount = 1;
    copy->RuneSlots = slots;
    shown.push_back(copy);
  }

  GameItems shown;
  std::optional<bool> gridBagFull, uniqueBagFull;
};

}  // namespace

REGISTER_CLASS(GetItemHandler);

void GetItemHandler::Describe(Schema<GetItemHandler>& schema) {
  schema.Field("sourceKey", &GetItemHandler::sourceKey);
  schema.Operation("GetItems", &GetItemHandler::GetItems);
}

const GetItemsData* GetItemHandler::Row() const { return FindRow<GetItemsData>(sourceKey); }

void GetItemHandler::GetItemsThen(std::function<void()> onGot) {
  // The grant runs even when onGot is empty, as it is for GetItems. A missing row grants nothing,
  // and onGot then runs at once.
  const bool opensView = Row() && GetItemsFromDataSource(*Row());
  if (!onGot) return;
  if (!opensView) return onGot();
  const auto waiting = std::make_shared<Tracked>();
  // The lambda owns the tracker it is subscribed under, which keeps that tracker alive while it
  // waits. It expires before onGot runs, so that a new grant started there does not wake this one
  // again.
  GetItemView_Chest::OnClose.Subscribe(waiting.get(), [waiting, onGot = std::move(onGot)] {
    waiting->Expire();
    onGot();
  });
}

bool GetItemHandler::GetItemsFromDataSource(const GetItemsData& row) {
  return GetItemsFromCode(GetItemsData::FetchGetItemList(row.GetItems), row.GetItemViewID);
}

bool GetItemHandler::GetItemsFromCode(const std::vector<GetItem>& entries, int viewID) {
  Grant grant;
  for (const GetItem& entry : entries) grant.Add(entry);
  if (grant.uniqueBagFull.value_or(false)) return false;
  // Raised with an empty list too, for example when the single entry was equipment and the grid
  // bag was full; OpensView then gives false.
  OnGetItems.Raise(grant.shown, viewID);
  return OpensView(grant.shown, viewID);
}

// Must test the same types and bags as Grant::Add, or a list would pass here and lose a piece
// there.
bool GetItemHandler::LacksRoomFor(const GetItemsData& row) {
  return std::ranges::any_of(GetItemsData::FetchGetItemList(row.GetItems), [](const GetItem& entry) {
    if (entry.itemType == ItemType::RandomEquipment) return InventoryControllerBase::TetrisInventoryIsFull();
    return IsBaggedUnique(entry.itemType) && InventoryControllerBase::UniqueInventoryIsFull();
  });
}

std::vector<int> GetItemHandler::GetUnlockedPets() {
  std::vector<int> ids;
  for (const auto& item : SaveHandler::Instance()->GetAll<UniqueEquipmentSaveData>()) {
    if (item->GetData() && item->GetData()->GetEquipmentGroup() == EquipmentGroup::Pets) ids.push_back(item->id);
  }
  return ids;
}

}  // namespace grimvale
