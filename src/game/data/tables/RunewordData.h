#pragma once

#include <vector>

#include "game/data/tables/IGameData.h"

namespace grimvale {

struct AffixData;

/// A sequence of runes that gives a unique item the affixes whose `RunewordGroup` is its key.
struct RunewordData : IGameData {
  static void Describe(engine::Schema<RunewordData>& schema);

  /// In gold.
  static int64_t GetEnchantCost(int tier) { return 500 + int64_t{500} * tier; }
  /// Throws a DataError for an entry that is no number.
  std::vector<int> GetRunewordIDs() const;
  std::vector<const AffixData*> GetRunewordAffixes() const;

  /// A list of rune ids, in socket order.
  std::string Runewords;
  /// A list of the tags of the items that can take it.
  std::string EquipmentTags;
  /// Sets its price.
  int Tier = 0;
};

}  // namespace grimvale
