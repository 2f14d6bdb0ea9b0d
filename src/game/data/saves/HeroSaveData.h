#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/fields/UnknownMembers.h"
#include "game/data/saves/NumberedRecord.h"

namespace grimvale {

class TetrisEquipmentSaveData;
class UniqueEquipmentSaveData;

/// The points that a hero has spent on one attribute.
struct HeroStatSaveData {
  static void Describe(engine::Schema<HeroStatSaveData>& schema);

  /// The key and the id of the attribute's UpgradeData row.
  std::string Key;
  int ID = 0;
  int Level = 0;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

/// An unlocked hero: his level, his attribute points and what he wears.
class HeroSaveData : public NumberedRecord<HeroSaveData> {
 public:
  static void Describe(engine::Schema<HeroSaveData>& schema);
  std::string GetCategoryName() const override { return "HeroSaves/"; }

  static constexpr int skillPointPerLevel = 3;
  /// A hero's grid has 30 cells and ten slots for unique items: a longer list of either than this is damage.
  static constexpr size_t MostWornKeys = 1000;
  /// What it takes to leave each level.
  static const std::array<int, 60> ExperienceNeededPerLevel;

  /// Nothing for a locked hero. Hero 0 is never locked: he is made on demand, without his weapon.
  static std::shared_ptr<HeroSaveData> GetHeroSaveData(int heroID) { return heroID == 0 ? FindOrStore(0) : Find(heroID); }
  /// The hero that the player has chosen. The saves must be loaded.
  static std::shared_ptr<HeroSaveData> Selected();
  static std::shared_ptr<HeroSaveData> UnlockHero(int heroID);

  /// Levels and points read from the store lie within the table, and a key is worn once. A list longer than MostWornKeys
  /// refuses the record.
  void Settle() override;

  /// Gains at most one level.
  void ChangeExperience(int change);
  bool AtMaxLevel() const { return currentLevel >= std::ssize(ExperienceNeededPerLevel) - 1; }
  /// The table's entry for a level, or its nearest end.
  static int GetExperienceNeed(int level);
  int GetExperienceToNextLevel() const { return AtMaxLevel() ? 0 : GetExperienceNeed(currentLevel) - currentExperience; }

  int GetTotalStatPointAtCurrentLevel() const { return currentLevel * skillPointPerLevel; }
  int GetTotalAllocatedStatPoints() const;
  /// Good until the next change of the points.
  HeroStatSaveData* GetHeroStat(std::string_view key);
  // These three do not store.
  void LevelUpStat(std::string_view key, int rowID);
  void DeductStatLevel(std::string_view key);
  void RespecStats() { StatSaves.clear(); }

  void EquipEquipment(const TetrisEquipmentSaveData& piece);
  void UnEquipEquipment(const TetrisEquipmentSaveData& piece);
  void EquipUnique(const UniqueEquipmentSaveData& item);
  void UnEquipUnique(const UniqueEquipmentSaveData& item);
  // These two also drop the keys of what has left the store.
  std::vector<std::shared_ptr<TetrisEquipmentSaveData>> GetEquippedTetrisEquipments();
  std::vector<std::shared_ptr<UniqueEquipmentSaveData>> GetEquippedUniques();
  /// What the affixes of his grid pieces add to one of his stats.
  int GetEquippedTetrisEquipmentsAffixValue(std::string_view statTag);

  static inline engine::Event<> OnHeroExperienceChanged, OnLevelUp;

  int ID = 0;
  int currentLevel = 0;
  /// Within the current level.
  int currentExperience = 0;
  std::vector<HeroStatSaveData> StatSaves;
  std::vector<std::string> EquippedUniqueKeys;
  std::vector<std::string> EquippedEquipmentKeys;

 private:
  void LevelUp();
};

}  // namespace grimvale
