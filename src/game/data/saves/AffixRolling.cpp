/*
 * Chooses affixes from the table for a piece of equipment and writes them to SavedAffixes.
 * Implicits follow the keys in the piece's data, while explicits are drawn at random from the rows
 * that CanBeExplicitOn and Taken let through. Creation, tier and rarity changes share
 * SetExplicits, which only adds, up to a limit read from tier and rarity, so both must be set
 * before it runs. TierUp and ConvertToRarity end with StoreAndAnnounce; SetNewEquipmentAffixes and
 * RollNewExplicitAffix leave that to their callers.
 */
#include "game/data/saves/TetrisEquipmentSaveData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

using namespace engine;

namespace {

/// Names compared without their case and the blanks round them. It never holds a blank one.
class NameSet {
 public:
  void Add(std::string_view name) {
    if (!IsBlank(name)) names.push_back(Trim(name));
  }
  // A blank name is never found, so a row without a family or stat is not blocked on that count.
  bool Has(std::string_view name) const {
    return std::ranges::any_of(names, [name = Trim(name)](std::string_view held) { return EqualsIgnoringCase(held, name); });
  }

 private:
  // Views into the strings of rows and saved affixes, which must stay unchanged while the set
  // lives.
  std::vector<std::string_view> names;
};

/// What the affixes of a piece keep off it. The excluded affix keeps off only its own key.
struct Taken {
  Taken(const std::vector<AffixSave>& affixes, const AffixSave* exclude) {
    // The excluded key stays blocked so that a reroll cannot return the same row, while its family
    // and stat become free again.
    if (exclude) keys.Add(exclude->Key);
    for (const AffixSave& saved : affixes) {
      keys.Add(saved.Key);
      // Matched by address, so `exclude` must point into `affixes`; a copy would block like any
      // held affix.
      const AffixData* row = &saved == exclude ? nullptr : FindRow<AffixData>(saved.Key);
      if (!row) continue;
      for (const std::string_view blocked : ListEntries(row->BlockedKeys)) families.Add(blocked);
      // An implicit does not block its own family, only its key, its stat and the families that
      // its row lists.
      if (saved.IsExplicit()) families.Add(row->AffixKey);
      stats.Add(row->StatTag);
    }
  }

  bool Allows(const AffixData& row, std::string_view family) const {
    return !keys.Has(row.Key) && !families.Has(family) && !stats.Has(row.StatTag);
  }

  NameSet keys, families, stats;
};

bool Fits(const AffixData& row, const EquipmentData& piece) {
  return EquipmentSaveData::HaveCrossReferenceTags(piece.EquipmentTags, row.EquipmentTags);
}

bool CanBeExplicitOn(const AffixData& row, const EquipmentData& piece) {
  // A row with no equipment tags is refused here, whatever Fits would answer.
  return row.Available && IsBlank(row.RunewordGroup) && !IsBlank(row.EquipmentTags) && Fits(row, piece);
}

int TierOf(const AffixData* row) { return row->TierRequirement; }

/// The first of the highest rows within a span of tiers.
const AffixData* HighestBetween(const std::vector<const AffixData*>& rows, int lowest, int highest) {
  const AffixData* best = nullptr;
  for (const AffixData* row : rows) {
    if (TierOf(row) >= lowest && TierOf(row) <= highest && (!best || TierOf(row) > TierOf(best))) best = row;
  }
  return best;
}

}  // namespace

std::vector<const AffixData*> EquipmentSaveData::GetApplicableExplicAffixes(int itemTier, const EquipmentData& equipmentData,
                                                                            const AffixSave* exclude) const {
  Taken taken(SavedAffixes, exclude);
  std::vector<const AffixData*> applicable;
  for (const AffixData* row : AllRows<AffixData>()) {
    if (!TetrisEquipmentSaveData::AffixTierIsValid(row->TierRequirement, itemTier)) continue;
    if (!taken.Allows(*row, row->AffixKey) || !CanBeExplicitOn(*row, equipmentData)) continue;
    applicable.push_back(row);
    // Reserves the stat, so of several rows for one stat only the first in table order is listed.
    taken.stats.Add(row->StatTag);
  }
  return applicable;
}

int TetrisEquipmentSaveData::GetMaxAffixCount() const {
  // Every second tier adds a slot: rarity 2 has 3 at tier 0, 5 at tier 4 and 6 at tier 7, where 7
  // / 2 is 3.
  const int byRarity = rarity == 1 ? 1 : rarity == 2 || rarity == 3 ? 3 : 0;
  return std::min(6, byRarity + std::max(0, tier) / 2);
}

void TetrisEquipmentSaveData::SetNewEquipmentAffixes() {
  SavedAffixes.clear();
  const TetrisEquipmentData* data = GetData();
  // Implicits go in first because the explicits are chosen around them. Without a data row the
  // piece ends up with no affixes.
  if (data) SetImplicits(*data);
  SetExplicits(data);
}

void TetrisEquipmentSaveData::SetImplicits(const TetrisEquipmentData& data) {
  for (const std::string& key : data.GetImplicitKeys()) {
    const auto family = FilterRows<AffixData>([&](const AffixData& row) { return row.Available && row.AffixKey == key; });
    if (family.empty()) {
      LogWarning("No valid implicit affix found for key: {}", key);
      continue;
    }
    const AffixData* row = HighestBetween(family, 0, std::max(0, tier));
    // Reached when the family has no row from 0 up to the tier, and takes its highest row instead.
    // At tier 1, rows of tiers 0, 1 and 3 give 1, but rows of 3 and 5 give 5.
    if (!row) row = *std::ranges::max_element(family, {}, TierOf);
    SavedAffixes.push_back(AffixSave::Roll(row->Key, AffixSaveType::Implicit));
    LogInfo("SET IMPLICIT: {} (Tier {})", row->AbilityKey, row->TierRequirement);
  }
}

void TetrisEquipmentSaveData::SetExplicits(const TetrisEquipmentData* data) {
  // Existing explicits count towards the limit and are kept. Each new affix narrows the next
  // search, and the loop stops early once no row is left.
  while (CountExplicits() < GetMaxAffixCount()) {
    const AffixData* row = GetNewExplicitAffix(data);
    if (!row) return;
    SavedAffixes.push_back(AffixSave::Roll(row->Key, AffixSaveType::Explicit));
  }
}

const AffixData* TetrisEquipmentSaveData::GetNewExplicitAffix(const TetrisEquipmentData* data, const AffixSave* exclude) const {
  if (!data) return nullptr;
  const Taken taken(SavedAffixes, exclude);
  // Only rows of exactly the piece's tier qualify. A row without a family stands under its own
  // key, so another affix can still block it by that name.
  const auto candidates = FilterRows<AffixData>([&](const AffixData& row) {
    return row.TierRequirement == std::max(0, tier) && CanBeExplicitOn(row, *data) &&
           taken.Allows(row, IsBlank(row.AffixKey) ? row.Key : row.AffixKey);
  });
  return candidates.empty() ? nullptr : candidates[Rng().Index(candidates.size())];
}

bool TetrisEquipmentSaveData::RollNewExplicitAffix(const TetrisEquipmentData* data, AffixSave* selected) {
  const AffixData* row = selected ? GetNewExplicitAffix(data, selected) : nullptr;
  // Overwrites the affix in its place in the list; when no row was found it stays as it was.
  if (row) *selected = AffixSave::Roll(row->Key, AffixSaveType::Explicit);
  return row != nullptr;
}

void TetrisEquipmentSaveData::TierUp() {
  if (IsAtMaxTier()) return HintViewManager::PlayMessage("Item at Max Tier.");
  // Raised before the steps below, since both read it. Going from tier 3 to 4 at rarity 1 lifts
  // the limit from 2 to 3, so one more explicit is rolled.
  tier++;
  const TetrisEquipmentData* data = GetData();
  // Upgrading before the new rolls lets them avoid the keys that the held affixes have now.
  if (data) UpgradeAffixesToCurrentTier(*data);
  SetExplicits(data);
  StoreAndAnnounce();
}

void TetrisEquipmentSaveData::UpgradeAffixesToCurrentTier(const TetrisEquipmentData& data) {
  for (AffixSave& saved : SavedAffixes) {
    const AffixData* current = FindRow<AffixData>(saved.Key);
    // Runewords, and affixes whose row is gone, keep their key.
    if (!current || saved.AffixSaveType == AffixSaveType::Runeword) continue;
    std::vector<const AffixData*> family = AffixData::GetEquipmentAffixDataByAffixKey(current->AffixKey);
    std::erase_if(family, [&](const AffixData* row) { return !Fits(*row, data); });
    if (family.empty()) continue;
    const AffixData* row = HighestBetween(family, std::numeric_limits<int>::min(), std::max(0, tier));
    // Only the key changes; the rest of the saved affix stays. At tier 4, rows of tiers 0, 3 and 5
    // give 3, while rows of 5 and 6 fall back to the lowest, 5.
    saved.Key = (row ? row : *std::ranges::min_element(family, {}, TierOf))->Key;
  }
}

void TetrisEquipmentSaveData::ConvertToRarity(int newRarity) {
  // Set first because the limit depends on it: going from rarity 1 to 2 at tier 0 opens two slots
  // beside the affix already held.
  rarity = newRarity;
  SetExplicits(GetData());
  StoreAndAnnounce();
}

}  // namespace grimvale
