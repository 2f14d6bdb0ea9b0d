/*
 * Binds the columns of a rune word row, parses its rune sequence and collects the affixes that
 * belong to it.
 */
#include "game/data/tables/RunewordData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {

using namespace engine;

void RunewordData::Describe(Schema<RunewordData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Runewords", &RunewordData::Runewords);
  schema.Field("EquipmentTags", &RunewordData::EquipmentTags);
  schema.Field("Tier", &RunewordData::Tier);
}

std::vector<int> RunewordData::GetRunewordIDs() const {
  std::vector<int> ids;
  // A blank cell means no runes, and returns before the parsing that can throw.
  if (IsBlank(Runewords)) return ids;
  for (const std::string& entry : Split(Runewords, ';')) {
    const std::optional<int> id = ParseInt(entry);
    // One bad entry rejects the whole word: `3;x;5` throws at x, and no partial sequence gets out.
    if (!id) throw DataError(fmt::format("\"{}\" in the rune word {} is no rune id", entry, Key));
    ids.push_back(*id);
  }
  return ids;
}

std::vector<const AffixData*> RunewordData::GetRunewordAffixes() const {
  // Scans the whole affix table on each call, leaving out retired rows.
  return FilterRows<AffixData>([this](const AffixData& row) { return row.Available && row.RunewordGroup == Key; });
}

}  // namespace grimvale
