/*
 * Describes the columns of grid equipment and answers what a piece costs, which cells it covers
 * and whether a hero may wear it. A hero's attribute is his points plus the affixes of his grid
 * pieces and of his unique items. The two requirement checks leave the piece in question out of
 * that sum in different ways: one subtracts it from totals worked out before, the other skips it
 * while summing.
 */
#include "game/data/tables/TetrisEquipmentData.h"

#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/Cells.h"
#include "game/data/text/StringConst.h"

namespace grimvale {

using namespace engine;

void TetrisEquipmentData::Describe(Schema<TetrisEquipmentData>& schema) {
  schema.Extends<EquipmentData>();
  schema.Field("IsUnique", &TetrisEquipmentData::IsUnique);
  schema.Field("MinRarity", &TetrisEquipmentData::MinRarity);
  schema.Field("MaxRarity", &TetrisEquipmentData::MaxRarity);
  schema.Field("DoubleFiringTreshold", &TetrisEquipmentData::DoubleFiringTreshold);
  schema.Field("StrengthRequirement", &TetrisEquipmentData::StrengthRequirement);
  schema.Field("DexterityRequirement", &TetrisEquipmentData::DexterityRequirement);
  schema.Field("IntelligenceRequirement", &TetrisEquipmentData::IntelligenceRequirement);
  schema.Field("AgilityRequirement", &TetrisEquipmentData::AgilityRequirement);
  schema.Field("RollWeaponDamage", &TetrisEquipmentData::RollWeaponDamage);
  schema.Field("DropWeight", &TetrisEquipmentData::DropWeight);
}

// Rarity 0 and values outside 1 to 3 get the common cap, which is the highest; the cap falls as
// rarity rises.
int TetrisEquipmentData::GetMaxEnchantPotentialForRarity(int rarity) {
  switch (rarity) {
    case 1: return MaxMagicEnchantPotential;
    case 2: return MaxRareEnchantPotential;
    case 3: return MaxLegendaryEnchantPotential;
    default: return MaxCommonEnchantPotential;
  }
}

bool TetrisEquipmentData::HaveTierUpCost(const TetrisEquipmentSaveData* save, bool playHintView) {
  return CurrencySaveData::CanAfford(CurrencyType::Enchant_TierUpEquipment, GetTierUpCharmCost(save), playHintView);
}

int TetrisEquipmentData::GetEquippedTetrisAffixSum(HeroSaveData* heroSave, std::string_view statTag,
                                                   std::string_view excludeKey) {
  // A missing hero or a blank tag adds nothing, so callers need not check for either.
  if (!heroSave || IsBlank(statTag)) return 0;
  int sum = 0;
  for (const auto& piece : heroSave->GetEquippedTetrisEquipments()) {
    // Skipping by KEY lets a requirement check ask what the other pieces give.
    if (piece->KEY != excludeKey) sum += piece->GetOwnerAffixSum(statTag);
  }
  return sum;
}

int TetrisEquipmentData::GetEquippedUniqueAffixSum(HeroSaveData* heroSave, std::string_view statTag) {
  if (!heroSave || IsBlank(statTag)) return 0;
  int sum = 0;
  for (const auto& item : heroSave->GetEquippedUniques()) sum += item->GetOwnerAffixSum(statTag);
  return sum;
}

std::vector<CooridnateData> TetrisEquipmentData::GetCoordinateDatas() const {
  std::vector<CooridnateData> cells;
  for (const std::string_view entry : ListEntries(TertrisInfo)) {
    // "(2,1)" loses its brackets, splits into "2" and "1", and becomes the cell {2, 1}. An entry
    // with one number, or with text that is no number, throws, so no partial shape is returned.
    const std::vector<std::string> parts = Split(ReplaceAll(ReplaceAll(entry, "(", ""), ")", ""), ',');
    const std::optional<int> x = ParseInt(parts[0]), y = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!x || !y) throw DataError(fmt::format("\"{}\" in the shape of {} is no cell (x,y)", entry, Key));
    cells.push_back({*x, *y});
  }
  return cells;
}

HeroAttributes::HeroAttributes(HeroSaveData& hero) {
  for (const std::string& key : hero.EquippedEquipmentKeys) worn.emplace(key, true);
  // Each attribute is paired with the member it fills, so a new one needs a pair here as well as a
  // line in both requirement checks.
  for (auto [attribute, value] : {std::pair{StringConst::Strength, &strength},
                                  {StringConst::Dexterity, &dexterity},
                                  {StringConst::Intelligence, &intelligence},
                                  {StringConst::Agility, &agility}}) {
    // A hero without an entry for the attribute counts as having 0 points in it. The empty key
    // passed below is there because the totals are to include the worn pieces;
    // AttributeRequirementCheck subtracts a piece's own share later.
    const HeroStatSaveData* points = hero.GetHeroStat(attribute);
    *value = (points ? points->Level : 0) + TetrisEquipmentData::GetEquippedTetrisAffixSum(&hero, attribute, {}) +
             TetrisEquipmentData::GetEquippedUniqueAffixSum(&hero, attribute);
  }
}

bool TetrisEquipmentData::AttributeRequirementCheck(const HeroAttributes& hero, const TetrisEquipmentSaveData& piece) const {
  // What the piece gives itself does not count towards wearing it.
  const bool worn = hero.worn.contains(piece.KEY);
  const auto meets = [&](Symbol attribute, int has, int requirement) {
    // With 10 points, 5 from worn pieces and 4 of those from this piece, 15 - 4 = 11 fails a
    // requirement of 12. A piece that is not worn is not in the totals, so nothing is subtracted
    // for it.
    return has - (worn ? piece.GetOwnerAffixSum(attribute) : 0) >= requirement;
  };
  return meets(StringConst::Strength, hero.strength, StrengthRequirement) &&
         meets(StringConst::Dexterity, hero.dexterity, DexterityRequirement) &&
         meets(StringConst::Intelligence, hero.intelligence, IntelligenceRequirement) &&
         meets(StringConst::Agility, hero.agility, AgilityRequirement);
}

// Looks the hero up and sums his equipment anew for each attribute it tests. An unknown hero meets
// no requirement, not even 0.
bool TetrisEquipmentData::AttributeRequirementCheck(int heroID, const TetrisEquipmentSaveData* saveData) const {
  const auto hero = HeroSaveData::Find(heroID);
  if (!hero) return false;
  const auto meets = [&](Symbol attribute, int requirement) {
    const HeroStatSaveData* points = hero->GetHeroStat(attribute);
    // Without save data the excluded key is empty, so the check is made against what the hero
    // wears now.
    const int worn = GetEquippedTetrisAffixSum(hero.get(), attribute, saveData ? saveData->KEY : "") +
                     GetEquippedUniqueAffixSum(hero.get(), attribute);
    return (points ? points->Level : 0) + worn >= requirement;
  };
  return meets(StringConst::Strength, StrengthRequirement) && meets(StringConst::Dexterity, DexterityRequirement) &&
         meets(StringConst::Intelligence, IntelligenceRequirement) && meets(StringConst::Agility, AgilityRequirement);
}

}  // namespace grimvale
