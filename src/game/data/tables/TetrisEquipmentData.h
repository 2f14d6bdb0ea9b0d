#pragma once

#include <vector>

#include "engine/core/Strings.h"

#include "game/data/tables/CooridnateData.h"
#include "game/data/tables/EquipmentData.h"

namespace grimvale {

class HeroSaveData;
class TetrisEquipmentSaveData;

/// The attributes that pieces may require, as a hero has them from his points and from all that he wears. Worked out once, it
/// serves a look at every piece he wears.
struct HeroAttributes {
  explicit HeroAttributes(HeroSaveData& hero);

  int strength = 0, dexterity = 0, intelligence = 0, agility = 0;
  /// The keys of his grid pieces.
  engine::StringMap<bool> worn;
};

/// A kind of piece that is worn by fitting it on the grid.
struct TetrisEquipmentData : EquipmentData {
  static void Describe(engine::Schema<TetrisEquipmentData>& schema);

  static constexpr int MaxCommonEnchantPotential = 5000;
  static constexpr int MaxMagicEnchantPotential = 3000;
  static constexpr int MaxRareEnchantPotential = 2000;
  static constexpr int MaxLegendaryEnchantPotential = 1500;
  /// The chance that enchanting past the cap breaks a piece.
  static constexpr int BreakChancePermille = 200;

  static int GetMaxEnchantPotentialForRarity(int rarity);
  static int GetTierUpCharmCost(const TetrisEquipmentSaveData* save) { return 1; }
  static bool HaveTierUpCost(const TetrisEquipmentSaveData* save, bool playHintView = false);
  /// What the affixes of a hero's grid pieces, but for one piece, add to one of his stats.
  static int GetEquippedTetrisAffixSum(HeroSaveData* heroSave, std::string_view statTag, std::string_view excludeKey);
  static int GetEquippedUniqueAffixSum(HeroSaveData* heroSave, std::string_view statTag);

  /// Throws a DataError for a malformed shape.
  std::vector<CooridnateData> GetCoordinateDatas() const;
  /// Whether the hero's points and his other equipment meet the requirements.
  bool AttributeRequirementCheck(int heroID, const TetrisEquipmentSaveData* saveData) const;
  /// The same, from attributes worked out before.
  bool AttributeRequirementCheck(const HeroAttributes& hero, const TetrisEquipmentSaveData& piece) const;

  /// Whether it drops only as a legendary.
  bool IsUnique = false;
  /// The rarities, 0 to 3, that a drop of it can have.
  int MinRarity = 0;
  int MaxRarity = 0;
  /// How many of these weapons it takes for one more to fire at once.
  int DoubleFiringTreshold = 0;
  /// The attributes needed to wear it.
  int StrengthRequirement = 0;
  int DexterityRequirement = 0;
  int IntelligenceRequirement = 0;
  int AgilityRequirement = 0;
  /// Unused.
  bool RollWeaponDamage = false;
  /// Its share of the drops.
  int DropWeight = 0;
};

}  // namespace grimvale
