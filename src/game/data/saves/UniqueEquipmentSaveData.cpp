/*
 * Manages an owned unique item through wearing, socketing, enchanting with a rune word, levelling
 * and salvaging. A rune word leaves its mark in several fields at once: the flag, the key, the
 * tier, the runes and the affixes of type Runeword. RollRunewordAffix fills them together,
 * CheckRuneword compares them with the tables, and RenewAffixes empties them after the refund.
 * Equipping changes the hero's list as well as this record.
 */
#include "game/data/saves/UniqueEquipmentSaveData.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/data/tables/RunewordData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

void UniqueEquipmentSaveData::Describe(Schema<UniqueEquipmentSaveData>& schema) {
  schema.Extends<EquipmentSaveData>();
  schema.Field("Enchanted", &UniqueEquipmentSaveData::Enchanted);
  schema.Field("Runeword", &UniqueEquipmentSaveData::Runeword);
  schema.Field("RuneSlots", &UniqueEquipmentSaveData::RuneSlots);
  schema.Field("SocketedRunes", &UniqueEquipmentSaveData::SocketedRunes);
  schema.Field("RunewordTier", &UniqueEquipmentSaveData::RunewordTier);
  schema.Field("Amount", &UniqueEquipmentSaveData::Amount);
}

// Compares row ids rather than keys, and is true when no unique item is stored at all.
bool UniqueEquipmentSaveData::UniqueNotFound(int rowID) {
  return std::ranges::none_of(SaveHandler::Instance()->GetAll<UniqueEquipmentSaveData>(),
                              [&](const auto& item) { return item->id == rowID; });
}

const UniqueEquipmentData* UniqueEquipmentSaveData::GetData() const { return FindRow<UniqueEquipmentData>(id); }

const Sprite* UniqueEquipmentSaveData::GetSpriteIcon() const { return GetData() ? GetData()->GetIcon() : nullptr; }

BalanceCheck UniqueEquipmentSaveData::EquipmentBalancedUpdated(const EquipmentData*) const {
  const UniqueEquipmentData* data = GetData();
  if (!data) return {true, fmt::format("( {} )Unique Equipment Data Not Longer Exists.", id)};
  if (!data->Available) return {true, fmt::format("( {} )Unique Equipment Data Not Longer Available.", data->Key)};
  // The rune word is checked just for an enchanted item, and its failure comes before the general
  // check. That check gets the row found here, as the parameter is ignored.
  const BalanceCheck runeword = Enchanted ? CheckRuneword(*data) : BalanceCheck();
  return runeword.changed ? runeword : EquipmentSaveData::EquipmentBalancedUpdated(data);
}

BalanceCheck UniqueEquipmentSaveData::CheckRuneword(const UniqueEquipmentData& data) const {
  const RunewordData* runeword = FindRow<RunewordData>(Runeword);
  if (!runeword) return {true, fmt::format("( {} )Runeword Data Not Longer Exists.", Runeword)};

  const std::vector<const AffixData*> affixes = runeword->GetRunewordAffixes();
  // Counts just the affixes that came from the rune word, so the implicit ones do not disturb the
  // comparison.
  if (std::ssize(affixes) != std::ranges::count(SavedAffixes, AffixSaveType::Runeword, &AffixSave::AffixSaveType)) {
    return {true, "Runeword Affix Count Mismatch. Runeword has been balance updated."};
  }
  const std::vector<int> runes = runeword->GetRunewordIDs();
  const auto distinct = [](const std::vector<int>& ids) { return std::set(ids.begin(), ids.end()); };
  // Compares the number of runes and the set of different ids, so order plays no part: 3, 3, 5
  // matches 5, 3, 3.
  if (runes.size() != SocketedRunes.size() || distinct(runes) != distinct(SocketedRunes))
    return {true, "Runes-Need not longer match."};
  for (const AffixSave& saved : SavedAffixes) {
    // Affixes of another type are skipped; a rune word affix must still be named by the word's
    // row.
    if (saved.AffixSaveType != AffixSaveType::Runeword || std::ranges::count(affixes, saved.Key, &AffixData::Key) > 0) continue;
    LogInfo("Affix Key Not Found in Specified Affixes: {}", saved.Key);
    return {true, "Runeword Affix Data Mismatch."};
  }
  if (!HaveCrossReferenceTags(data.EquipmentTags, runeword->EquipmentTags))
    return {true, "Runeword EquipmentTag Not Longer Match."};
  return {};
}

void UniqueEquipmentSaveData::SetToEquip(EquipmentPosition position, int heroID) {
  const std::string slot = EnumName(position);
  LogInfo("EQUIPPING {} TO {} FOR HERO {}", KEY, slot, heroID);
  const auto hero = HeroSaveData::Find(heroID);
  if (!hero) return LogError("Cannot equip {}: hero {} has no record", KEY, heroID);

  // The items are collected before any is taken off, because SetToUnEquip works on the hero's list
  // that this loop is reading. Each one taken off raises OnEquipPositionChanged, and the new item
  // raises it once more, so replacing one item raises it twice.
  std::vector<std::shared_ptr<UniqueEquipmentSaveData>> displaced;
  for (const std::string& key : hero->EquippedUniqueKeys) {
    auto worn = SaveHandler::Instance()->GetWithKey<UniqueEquipmentSaveData>(key);
    if (!worn || worn->equipmentPosition != position) continue;
    LogInfo("{0} is equipped on hero.{1} VS {1}", key, slot);
    displaced.push_back(std::move(worn));
  }
  for (const auto& worn : displaced) {
    LogInfo("Unequipping {} from {}", worn->KEY, slot);
    worn->SetToUnEquip(heroID, true);
  }
  hero->EquipUnique(*this);
  equipmentPosition = position;
  Store();
  OnEquipPositionChanged.Raise();
}

void UniqueEquipmentSaveData::SetToUnEquip(int heroID, bool raiseEvent) {
  if (const auto hero = HeroSaveData::Find(heroID)) hero->UnEquipUnique(*this);
  equipmentPosition = EquipmentPosition::Bag;
  Store();
  if (raiseEvent) OnEquipPositionChanged.Raise();
}

// Appends the word's affixes and runes to those already there, so implicit affixes stay. The item
// must not carry a rune word beforehand, since CheckRuneword expects exactly one word's affixes
// and runes. The event comes before Store, and the result is true on every call.
bool UniqueEquipmentSaveData::RollRunewordAffix(const RunewordData& runeword) {
  const std::vector<int> runes = runeword.GetRunewordIDs();
  Runeword = runeword.Key;
  for (const AffixData* affix : runeword.GetRunewordAffixes())
    SavedAffixes.push_back(AffixSave::Roll(affix->Key, AffixSaveType::Runeword));
  SocketedRunes.insert(SocketedRunes.end(), runes.begin(), runes.end());
  Enchanted = true;
  RunewordTier = runeword.Tier;
  OnSaveDataChanged.Raise();
  Store();
  return true;
}

void UniqueEquipmentSaveData::Settle() {
  EquipmentSaveData::Settle();
  // A pet levels up while the tables name a price for the next level; other items stay at their first.
  HoldWithin(level, 1, static_cast<int>(UniqueEquipmentData::LevelUpCost.size()) - 1, "level");
  // Sockets are added up to the most that an item is found with.
  HoldWithin(RuneSlots, 0, MostRuneSlots, "RuneSlots");
  // The tier comes from the rune word that enchanted the item.
  int highestWord = 0;
  // With no rune words in the table the highest tier stays 0, and so does the upper bound.
  for (const RunewordData* word : AllRows<RunewordData>()) highestWord = std::max(highestWord, word->Tier);
  HoldWithin(RunewordTier, 0, highestWord, "RunewordTier");
  if (!GetData()) WarnNoRow("id", std::to_string(id));
  // A rune word puts no more runes in than the item has sockets; a balance update may leave a few more, never a hundred.
  RefuseLongerThan(MostAffixes, SocketedRunes.size(), "runes in SocketedRunes");
  for (const int rune : SocketedRunes) {
    if (!FindRow<RuneData>(rune)) WarnNoRow("a socketed rune", std::to_string(rune));
  }
}

// The index is the number of sockets the item has now: the first costs 100 and the sixth 10000. A
// count outside the table gives 100.
int UniqueEquipmentSaveData::GetAddSocketCost() const {
  constexpr std::array costs{100, 500, 1000, 3000, 5000, 10000};
  return RuneSlots >= 0 && RuneSlots < std::ssize(costs) ? costs[RuneSlots] : 100;
}

void UniqueEquipmentSaveData::AddSocket() {
  // The price must be read before RuneSlots grows. Going from 2 to 3 sockets costs 1000; after the
  // increase the same call would give 3000.
  CurrencySaveData::GetCurrencySave(CurrencyType::WeaponMaterial)->ChangeAmount(-GetAddSocketCost());
  RuneSlots = AddSaturated(RuneSlots, 1);
  StoreAndAnnounce();
}

// One entry longer than the cost table, because an item with all 6 sockets can be salvaged too,
// for 2000.
int UniqueEquipmentSaveData::GetSalvageWeaponMaterialCount() const {
  constexpr std::array refunds{10, 50, 100, 300, 500, 1000, 2000};
  return RuneSlots >= 0 && RuneSlots < std::ssize(refunds) ? refunds[RuneSlots] : 100;
}

// Pays back without changing the item, so the caller must clear the rune word or remove the item,
// or a second call would pay again.
void UniqueEquipmentSaveData::RefundRuneword() const {
  if (!Enchanted) return;
  for (const int rune : SocketedRunes) ItemSystem::GetRune(rune);
  CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(RunewordData::GetEnchantCost(RunewordTier));
}

// Without a row there are no implicit affixes to roll, so the item is left untouched. The refund
// must come first, as it reads the flag, tier and runes that are cleared next.
void UniqueEquipmentSaveData::RenewAffixes() {
  if (!GetData()) return;
  RefundRuneword();
  Enchanted = false;
  Runeword.clear();
  RunewordTier = 0;
  SocketedRunes.clear();
  SavedAffixes.clear();
  for (const AffixData* affix : GetData()->GetImplicitAffixes())
    SavedAffixes.push_back(AffixSave::Roll(affix->Key, AffixSaveType::Implicit));
  StoreAndAnnounce();
}

void UniqueEquipmentSaveData::Salvage() {
  RefundRuneword();
  CurrencySaveData::GetCurrencySave(CurrencyType::WeaponMaterial)->ChangeAmount(GetSalvageWeaponMaterialCount());
  SaveHandler::Instance()->Remove(this);
  // The event is static and is raised after the removal, so listeners find the item already taken
  // out.
  OnSalvaged.Raise();
}

void UniqueEquipmentSaveData::SetAmount(int copies) {
  // This is the inherited `amount`, not the field Amount of this class.
  amount = AddSaturated(amount, copies);
  StoreAndAnnounce();
}

void UniqueEquipmentSaveData::LevelUp() {
  level = AddSaturated(level, 1);
  StoreAndAnnounce();
}

// Stores without raising OnSaveDataChanged, unlike LevelUp and SetAmount.
void UniqueEquipmentSaveData::SetToNotNew() {
  isNew = false;
  Store();
}

void UniqueEquipmentSaveData::StoreAndAnnounce() {
  Store();
  OnSaveDataChanged.Raise();
}

}  // namespace grimvale
