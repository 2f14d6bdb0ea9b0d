/*
 * Describes the columns of slot equipment, draws a random row that may drop, and resolves the
 * affixes that a row names. Both lookups pass over rows that are not marked available.
 */
#include "game/data/tables/UniqueEquipmentData.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {

using namespace engine;

void UniqueEquipmentData::Describe(Schema<UniqueEquipmentData>& schema) {
  schema.Extends<EquipmentData>();
  schema.Field("AlternativeIconPath", &UniqueEquipmentData::AlternativeIconPath);
  schema.Field("SpecificHero", &UniqueEquipmentData::SpecificHero);
  schema.Field("SkillData", &UniqueEquipmentData::SkillData);
  schema.Field("MinSocket", &UniqueEquipmentData::MinSocket);
  schema.Field("MaxSocket", &UniqueEquipmentData::MaxSocket);
  schema.Field("DropLock", &UniqueEquipmentData::DropLock);
  schema.Field("URL", &UniqueEquipmentData::URL);
}

const UniqueEquipmentData* UniqueEquipmentData::GetAvaialbeUniqueEquipmentDatas() {
  const auto rows =
      FilterRows<UniqueEquipmentData>([](const UniqueEquipmentData& row) { return row.Available && !row.DropLock; });
  // The empty case is settled before an index is drawn, so callers must expect null when each row
  // is locked or unavailable.
  return rows.empty() ? nullptr : rows[Rng().Index(rows.size())];
}

std::vector<const AffixData*> UniqueEquipmentData::GetImplicitAffixes() const {
  std::vector<const AffixData*> affixes;
  // A key that is unknown or names an unavailable affix is left out silently, so the result can be
  // shorter than the list; the order is kept.
  for (const std::string_view key : ListEntries(ImplicitAffixes)) {
    if (const AffixData* affix = FindRow<AffixData>(key); affix && affix->Available) affixes.push_back(affix);
  }
  return affixes;
}

}  // namespace grimvale
