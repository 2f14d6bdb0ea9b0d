/*
 * Keeps a hero's progress and worn items in step with the tables and the store. Settle corrects or
 * refuses a record that was read; later awards run through ChangeExperience, which calls LevelUp
 * when the need is met. Worn items are held as keys, not objects: the equip methods edit the lists
 * and store the hero when something changed, and the two getters fetch the records and drop keys
 * that have none. Stat points change in memory alone, so a caller who wants them kept must store
 * the hero.
 */
#include "game/data/saves/HeroSaveData.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/HeroData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UpgradeData.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

namespace {

/// The stored records of a list of keys. Keys without one are taken out of the list.
template <class T>
std::vector<std::shared_ptr<T>> KeepStored(std::vector<std::string>& keys) {
  std::vector<std::shared_ptr<T>> records;
  for (const std::string& key : keys) {
    if (auto record = SaveHandler::Instance()->GetWithKey<T>(key)) records.push_back(std::move(record));
  }
  // The counts differ only if a lookup found nothing, so the second round of lookups is spared
  // when all records exist.
  if (records.size() < keys.size())
    std::erase_if(keys, [](const std::string& key) { return !SaveHandler::Instance()->GetWithKey<T>(key); });
  return records;
}

/// Keeps the first of each key, in order.
void DropRepeatedKeys(std::vector<std::string>& keys, std::string_view list, const std::string& record) {
  // These views point into the strings of keys, so that list must stay untouched until the loop is
  // done; kept takes copies for the same reason.
  std::unordered_set<std::string_view> seen;
  std::vector<std::string> kept;
  for (const std::string& key : keys) {
    if (seen.insert(key).second) kept.push_back(key);
  }
  // For the keys A, B, A the list becomes A, B and the warning counts 1.
  if (kept.size() < keys.size())
    LogWarning("The stored record \"{}\" lists {} keys in {} more than once; each is kept once", record,
               keys.size() - kept.size(), list);
  keys = std::move(kept);
}

// The result tells the caller whether the list changed and the hero needs storing.
bool AddOnce(std::vector<std::string>& keys, const std::string& key) {
  if (std::ranges::find(keys, key) != keys.end()) return false;
  keys.push_back(key);
  return true;
}

}  // namespace

// The index is the level, counted from 0, so leaving level 0 takes 500. Level 59 is the last, and
// the need that leads to it is entry 58, 2975000.
const std::array<int, 60> HeroSaveData::ExperienceNeededPerLevel{
    500,     1000,    2000,    3500,    5600,    8400,    12000,   16800,   23100,   31100,   41000,   53000,
    67200,   83700,   102700,  124900,  150400,  179400,  212900,  250900,  294000,  342000,  395000,  452000,
    512000,  575000,  640000,  707000,  775000,  842000,  909000,  976000,  1043000, 1110000, 1177000, 1244000,
    1311000, 1378000, 1445000, 1512000, 1580000, 1649000, 1719000, 1790000, 1862000, 1935000, 2009000, 2084000,
    2160000, 2237000, 2315000, 2394000, 2474000, 2555000, 2637000, 2720000, 2804000, 2889000, 2975000, 3062000};

void HeroStatSaveData::Describe(Schema<HeroStatSaveData>& schema) {
  schema.Field("Key", &HeroStatSaveData::Key);
  schema.Field("ID", &HeroStatSaveData::ID);
  schema.Field("Level", &HeroStatSaveData::Level);
}

void HeroSaveData::Describe(Schema<HeroSaveData>& schema) {
  schema.Field("ID", &HeroSaveData::ID);
  schema.Field("currentLevel", &HeroSaveData::currentLevel);
  schema.Field("currentExperience", &HeroSaveData::currentExperience);
  schema.Field("StatSaves", &HeroSaveData::StatSaves);
  schema.Field("EquippedUniqueKeys", &HeroSaveData::EquippedUniqueKeys);
  schema.Field("EquippedEquipmentKeys", &HeroSaveData::EquippedEquipmentKeys);
}

void HeroSaveData::Settle() {
  // Heroes are unlocked from their table only, each under his own number.
  if (!FindRow<HeroData>(GetID())) throw DataError(fmt::format("it is kept under {}, which is no hero of the tables", KEY));
  // The key decides which hero this is, so a differing ID gives way to it.
  if (ID != GetID()) {
    WarnSettled("ID", std::to_string(ID), KEY);
    ID = GetID();
  }
  const int lastLevel = static_cast<int>(ExperienceNeededPerLevel.size()) - 1;
  // No level past the table's end can be reached.
  HoldWithin(currentLevel, 0, lastLevel, "currentLevel");
  // Below the last level an award keeps what passes the need, and a run of big awards piles that up, so only a negative count
  // is out of reach. At the last level every award sets the count to the last need, and reaching that level leaves less.
  HoldWithin(currentExperience, 0, AtMaxLevel() ? GetExperienceNeed(lastLevel - 1) : std::numeric_limits<int>::max(),
             "currentExperience");
  // Spending takes a stat away when it reaches 0, so none is negative.
  for (HeroStatSaveData& stat : StatSaves) {
    HoldWithin(stat.Level, 0, std::numeric_limits<int>::max(), "a stat's Level");
    // A stat without a row is only warned about; its points stay in the record.
    if (!FindRow<UpgradeData>(stat.Key)) WarnNoRow("a stat's Key", stat.Key);
  }
  // Repeats go first, so the length limits below count distinct keys.
  DropRepeatedKeys(EquippedEquipmentKeys, "EquippedEquipmentKeys", GetSavePath());
  DropRepeatedKeys(EquippedUniqueKeys, "EquippedUniqueKeys", GetSavePath());
  RefuseLongerThan(MostWornKeys, EquippedEquipmentKeys.size(), "keys in EquippedEquipmentKeys");
  RefuseLongerThan(MostWornKeys, EquippedUniqueKeys.size(), "keys in EquippedUniqueKeys");
}

// Null if the chosen hero, other than hero 0, has no record.
std::shared_ptr<HeroSaveData> HeroSaveData::Selected() {
  return GetHeroSaveData(PlayerSaveData::GetPlayerSaveData()->SelectedHero);
}

std::shared_ptr<HeroSaveData> HeroSaveData::UnlockHero(int heroID) {
  if (const auto unlocked = Find(heroID)) return unlocked;
  const auto hero = FindOrStore(heroID);
  // Reached only when the hero had no record before, so unlocking him again does not hand out a
  // second weapon.
  ItemSystem::GetNewUniqueEquipment(heroID, 1, false, true)->SetToEquip(EquipmentPosition::MainHand, heroID);
  return hero;
}

int HeroSaveData::GetExperienceNeed(int level) {
  // Levels outside the table are clamped: -1 reads entry 0 and 75 reads entry 59.
  return ExperienceNeededPerLevel[std::clamp(level, 0, static_cast<int>(ExperienceNeededPerLevel.size()) - 1)];
}

void HeroSaveData::ChangeExperience(int change) {
  // The sum is made in double because two large ints could overflow before ToInt gets to see them.
  currentExperience = ToInt(static_cast<double>(currentExperience) + change);
  if (AtMaxLevel()) {
    // At level 59 the count is pinned to the need of level 58, whatever the award was.
    currentExperience = GetExperienceNeed(currentLevel - 1);
  } else if (currentExperience >= GetExperienceNeed(currentLevel)) {
    // The need must be taken off before LevelUp, which moves currentLevel on to a different entry.
    // With 400 at level 0, an award of 1700 makes 2100, less 500 leaves 1600 at level 1; although
    // that passes the 1000 needed there, the next level waits for another call.
    currentExperience -= GetExperienceNeed(currentLevel);
    LevelUp();
  }
  OnHeroExperienceChanged.Raise();
  Store();
}

void HeroSaveData::LevelUp() {
  currentLevel = AddSaturated(currentLevel, 1);
  OnLevelUp.Raise();
  Store();
}

int HeroSaveData::GetTotalAllocatedStatPoints() const {
  int points = 0;
  for (const HeroStatSaveData& stat : StatSaves) points += stat.Level;
  return points;
}

// Null if no point has been spent on the attribute.
HeroStatSaveData* HeroSaveData::GetHeroStat(std::string_view key) {
  const auto found = std::ranges::find(StatSaves, key, &HeroStatSaveData::Key);
  return found == StatSaves.end() ? nullptr : &*found;
}

void HeroSaveData::LevelUpStat(std::string_view key, int rowID) {
  if (!GetHeroStat(key)) StatSaves.push_back({std::string(key), rowID});
  // A new entry starts at Level 0, so its first point makes it 1. The entry is looked up after
  // push_back, which may have moved the whole list.
  GetHeroStat(key)->Level = AddSaturated(GetHeroStat(key)->Level, 1);
}

void HeroSaveData::DeductStatLevel(std::string_view key) {
  const auto stat = std::ranges::find(StatSaves, key, &HeroStatSaveData::Key);
  // Taking the last point erases the entry, which invalidates pointers from GetHeroStat. An
  // unknown key changes nothing.
  if (stat != StatSaves.end() && --stat->Level <= 0) StatSaves.erase(stat);
}

void HeroSaveData::EquipEquipment(const TetrisEquipmentSaveData& piece) {
  if (AddOnce(EquippedEquipmentKeys, piece.KEY)) Store();
}

void HeroSaveData::UnEquipEquipment(const TetrisEquipmentSaveData& piece) {
  // Taking off a piece that is not worn leaves the store alone.
  if (std::erase(EquippedEquipmentKeys, piece.KEY) > 0) Store();
}

void HeroSaveData::EquipUnique(const UniqueEquipmentSaveData& item) {
  if (!AddOnce(EquippedUniqueKeys, item.KEY)) return;
  Store();
  LogInfo("EQUIPPED UNIQUE, TOTAL NOW: {}", EquippedUniqueKeys.size());
}

void HeroSaveData::UnEquipUnique(const UniqueEquipmentSaveData& item) {
  if (std::erase(EquippedUniqueKeys, item.KEY) > 0) Store();
}

std::vector<std::shared_ptr<TetrisEquipmentSaveData>> HeroSaveData::GetEquippedTetrisEquipments() {
  // The length is noted first because KeepStored shortens the list itself: 5 keys with 4 records
  // return 4 pieces and leave 4 keys, and only the old length shows that the hero must be stored.
  const size_t listed = EquippedEquipmentKeys.size();
  auto pieces = KeepStored<TetrisEquipmentSaveData>(EquippedEquipmentKeys);
  if (pieces.size() < listed) {
    LogInfo("CHECK UP");
    Store();
  }
  return pieces;
}

std::vector<std::shared_ptr<UniqueEquipmentSaveData>> HeroSaveData::GetEquippedUniques() {
  const size_t listed = EquippedUniqueKeys.size();
  auto items = KeepStored<UniqueEquipmentSaveData>(EquippedUniqueKeys);
  if (items.size() < listed) Store();
  return items;
}

int HeroSaveData::GetEquippedTetrisEquipmentsAffixValue(std::string_view statTag) {
  return TetrisEquipmentData::GetEquippedTetrisAffixSum(this, statTag, {});
}

}  // namespace grimvale
