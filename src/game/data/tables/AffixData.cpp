/*
 * Looks up affix rows by family, turns a saved roll into a value and attaches the resulting stat
 * modifier to a piece or its owner. A save holds the roll as a position within the range rather
 * than the value itself, so a changed MinValue or MaxValue also changes affixes that were rolled
 * before. The remaining methods answer which pieces and which other families a row goes with.
 */
#include "game/data/tables/AffixData.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/AffixSave.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {

using namespace engine;

void AffixData::Describe(Schema<AffixData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("RunewordGroup", &AffixData::RunewordGroup);
  schema.Field("AffixKey", &AffixData::AffixKey);
  schema.Field("ShowText", &AffixData::ShowText);
  schema.Field("AbilityKey", &AffixData::AbilityKey);
  schema.Field("AddAbilityTarget", &AffixData::AddAbilityTarget);
  schema.Field("AbilityReceiver", &AffixData::AbilityReceiver);
  schema.Field("Available", &AffixData::Available);
  schema.Field("IsSkill", &AffixData::IsSkill);
  schema.Field("StatTag", &AffixData::StatTag);
  schema.Field("CalculationType", &AffixData::CalculationType);
  schema.Field("Suffix", &AffixData::Suffix);
  schema.Field("AffixType", &AffixData::AffixType);
  schema.Field("MinValue", &AffixData::MinValue);
  schema.Field("MaxValue", &AffixData::MaxValue);
  schema.Field("StatModifierTarget", &AffixData::StatModifierTarget);
  schema.Field("TierRequirement", &AffixData::TierRequirement);
  schema.Field("EquipmentTags", &AffixData::EquipmentTags);
  schema.Field("BlockedKeys", &AffixData::BlockedKeys);
  schema.Field("SortPriority", &AffixData::SortPriority);
}

std::vector<const AffixData*> AffixData::GetEquipmentAffixDataByAffixKey(std::string_view affixKey) {
  return FilterRows<AffixData>([&](const AffixData& row) {
    // The row's key is trimmed but the argument is compared as given, so callers pass it without
    // spaces. Rows with a blank family are left out, and an empty argument therefore finds
    // nothing.
    return row.Available && !IsBlank(row.AffixKey) && EqualsIgnoringCase(Trim(row.AffixKey), affixKey);
  });
}

std::shared_ptr<StatModifier> AffixData::EquipStatModifer(const AffixData& affixData, CombatUnit& equipment,
                                                          CombatUnit& equipmentOwner, const AffixSave* affixSave) {
  const GameActorTarget target = affixData.GetStatModifierTarget();
  // This has to come before the choice below, which would take whatever is not Equipment for the
  // owner. Callers get null for such a row.
  if (target != GameActorTarget::Equipment && target != GameActorTarget::EquipmentOwner) {
    LogError("EquipmentAffixData: StatModiferTarget is Null: Check DATA ENTRY OF: {}", affixData.Key);
    return nullptr;
  }
  const int value = affixSave ? affixData.GetRolledMinMaxValue(*affixSave) : affixData.MinValue;
  return StatModifier::CreateOn(target == GameActorTarget::Equipment ? equipment : equipmentOwner, affixData.GetStatTag(), value,
                                GameValue::GetCalculationType(affixData.CalculationType));
}

// Case does not matter here, unlike in GetStatModifierTarget.
grimvale::AffixType AffixData::GetAffixType() const { return EnumCellIgnoringCase<grimvale::AffixType>(AffixType); }

float AffixData::GetRolledValue(const AffixSave& affixSave) const {
  // The roll is a percentage of the range: from 5 to 15, a roll of 50 gives 0.5 * 10 + 5 = 10. It
  // is not clamped, so a roll outside 0 to 100 leaves the range.
  return static_cast<float>(affixSave.rolledValue) / 100.f * static_cast<float>(MaxValue - MinValue) +
         static_cast<float>(MinValue);
}

// Rounding down makes the maximum rare: from 1 to 3, a roll of 99 gives 2.98 and so 2, and it
// takes 100 to reach 3.
int AffixData::GetRolledMinMaxValue(const AffixSave& affixSave) const { return FloorToInt(GetRolledValue(affixSave)); }

std::vector<std::string> AffixData::GetBlockedKeys() const {
  return IsBlank(BlockedKeys) ? std::vector<std::string>() : Split(BlockedKeys, ';');
}

bool AffixData::MatchEquipmentTags(const std::vector<std::string>& categoriesToCheck) const {
  // One shared tag is enough, and a blank cell fits even a piece without tags.
  return IsBlank(EquipmentTags) ||
         std::ranges::any_of(categoriesToCheck, [this](const std::string& tag) { return ListHas(EquipmentTags, tag); });
}

bool AffixData::IsImplicitForEquipment(const EquipmentData* equipmentData) const {
  // A family written with spaces around it never counts as implicit, and neither does anything
  // without equipment data.
  return equipmentData && Trim(AffixKey) == AffixKey && ListHas(equipmentData->ImplicitAffixes, AffixKey);
}

}  // namespace grimvale
