/*
 * Checks stored pieces of equipment against the current tables and turns their affixes into stat
 * values. Settle bounds what was read from the store; after that, affix keys are looked up in
 * AffixData whenever a value is needed, so results follow the tables as they stand while the save
 * holds just a key and a roll. The two preview builders filter affixes through AffixIsAvaiable and
 * add modifiers to units that the caller owns. EquipmentBalancedUpdated reports a piece that no
 * longer fits the tables.
 */
#include "game/data/saves/EquipmentSaveData.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

using namespace engine;

void EquipmentSaveData::Settle() {
  constexpr int kMax = std::numeric_limits<int>::max();
  HoldWithin(amount, int64_t{0}, std::numeric_limits<int64_t>::max(), "amount");
  // A level costs 50 gold more than the last one, and the price must still be a number.
  HoldWithin(level, 1, kMax / 100, "level");
  HoldWithin(rarity, 0, 4, "rarity");
  // Tiering up stops at the last tier, and nothing else raises one.
  HoldWithin(tier, 0, GameValue::MaxTetrisEquipmentTier, "tier");
  RefuseLongerThan(MostAffixes, SavedAffixes.size(), "affixes in SavedAffixes");
}

void EquipmentSaveData::Describe(Schema<EquipmentSaveData>& schema) {
  schema.Field("amount", &EquipmentSaveData::amount);
  schema.Field("id", &EquipmentSaveData::id);
  schema.Field("level", &EquipmentSaveData::level);
  schema.Field("rarity", &EquipmentSaveData::rarity);
  schema.Field("tier", &EquipmentSaveData::tier);
  schema.Field("isNew", &EquipmentSaveData::isNew);
  schema.Field("BalanceUpdated", &EquipmentSaveData::BalanceUpdated);
  schema.Field("Favourited", &EquipmentSaveData::Favourited);
  schema.Field("equipmentPosition", &EquipmentSaveData::equipmentPosition);
  schema.Field("SavedAffixes", &EquipmentSaveData::SavedAffixes);
}

// The piece's row only has to be present here; its tags are compared with the affix's in
// EquipmentBalancedUpdated.
bool EquipmentSaveData::AffixIsAvaiable(std::string_view key, const EquipmentData* equipmentData) {
  if (key.empty()) {
    LogWarning("AffixIsAvaiable called with null or empty key");
    return false;
  }
  if (!equipmentData) {
    LogWarning("AffixIsAvaiable called with null equipmentData");
    return false;
  }
  const AffixData* affix = FindRow<AffixData>(key);
  if (!affix) LogWarning("No EquipmentAffixData found for key: {}", key);
  return affix && affix->Available;
}

bool EquipmentSaveData::HaveCrossReferenceTags(std::string_view a, std::string_view b) {
  if (IsBlank(a) || IsBlank(b)) return true;
  const std::vector<std::string> left = Split(a, ';'), right = Split(b, ';');
  // Both sides are trimmed before comparing, so "Sword; Axe" and "Axe ;Bow" share "Axe", while
  // "axe" would not match it.
  return std::ranges::find_first_of(left, right, {}, Trim, Trim) != left.end();
}

// Returns the same unit that was passed in, unchanged if there is no save.
CombatUnit& EquipmentSaveData::GetBuffedEquipmentDummyCombatUnit(const EquipmentSaveData* save,
                                                                 const EquipmentData* equipmentData, CombatUnit& preview) {
  if (!save) {
    LogError("Equipment Save Data is NULL");
    return preview;
  }
  for (const AffixSave& saved : save->SavedAffixes) {
    if (!AffixIsAvaiable(saved.Key, equipmentData)) continue;
    // AffixIsAvaiable returned true only after finding this row, so the pointer is not null.
    const AffixData& affix = *FindRow<AffixData>(saved.Key);
    if (affix.GetStatModifierTarget() == GameActorTarget::Equipment && !IsBlank(affix.StatTag)) {
      AffixData::EquipStatModifer(affix, preview, preview, &saved);
    }
  }
  // This stands outside the loop, so a piece without a single usable affix still gets its tier.
  StatModifier::CreateOn(preview, StringConst::EquipmentTier, save->tier);
  return preview;
}

void EquipmentSaveData::GetBuffedDummyCombatUnits(const EquipmentSaveData& save, const EquipmentData* equipmentData,
                                                  CombatUnit* equipment, CombatUnit* hero) {
  for (const AffixSave& saved : save.SavedAffixes) {
    if (!AffixIsAvaiable(saved.Key, equipmentData)) continue;
    const AbilityData* ability = FindRow<AbilityData>(saved.Key);
    // The availability test comes first, so an affix that was withdrawn from the tables is
    // skipped, and only an available one without an ability throws.
    if (!ability) {
      LogError("{}IS MISSING", saved.Key);
      throw DataError("There is no ability " + saved.Key);
    }
    if (AbilityData::GetDynamicFunctionType(ability->AbilityFunction) != DynamicFunctionType::SetStatModifier) continue;
    const GameActorTarget target = AbilityData::GetGameActorType(ability->AbilityTarget);
    CombatUnit* unit = target == GameActorTarget::AbilityGiver      ? equipment
                       : target == GameActorTarget::AbilityReceiver ? hero
                                                                    : nullptr;
    // A target other than giver or receiver ends up here, and so does a unit passed as null, which
    // lets a caller ask for one side alone.
    if (!unit) continue;
    // The two tables share the key: the ability supplies the stat and the way of calculating, the
    // affix row turns the saved roll into the amount.
    StatModifier::CreateOn(*unit, Symbol(ability->StatTag), FindRow<AffixData>(saved.Key)->GetRolledMinMaxValue(saved),
                           GameValue::GetCalculationType(ability->CalculationType));
  }
}

// Stops at the first affix that fails, testing for a missing row, then availability, then tags.
// Without equipmentData the tag test is left out, and a piece without affixes reports no change.
BalanceCheck EquipmentSaveData::EquipmentBalancedUpdated(const EquipmentData* equipmentData) const {
  for (const AffixSave& saved : SavedAffixes) {
    const AffixData* affix = FindRow<AffixData>(saved.Key);
    if (!affix) {
      LogInfo("DATA Not Longer Exist.");
      return {true, "Data Not Longer Exist."};
    }
    if (!affix->Available) {
      LogInfo("DATA NOT AVAIABLE");
      return {true, "Data Not Available."};
    }
    if (equipmentData && !HaveCrossReferenceTags(equipmentData->EquipmentTags, affix->EquipmentTags)) {
      LogInfo("EquipmentTag Not Longer Match.");
      return {true, "EquipmentTag Not Longer Match."};
    }
  }
  return {};
}

// Points into SavedAffixes, or is null if the key is not there; of repeated keys the first one
// wins.
AffixSave* EquipmentSaveData::GetAffixSave(std::string_view key) {
  const auto found = std::ranges::find(SavedAffixes, key, &AffixSave::Key);
  return found == SavedAffixes.end() ? nullptr : &*found;
}

std::string EquipmentSaveData::GetDisplayValue() const {
  const AffixData* affix = SavedAffixes.empty() ? nullptr : FindRow<AffixData>(SavedAffixes.front().Key);
  if (!affix) return {};
  const int value = affix->GetRolledMinMaxValue(SavedAffixes.front());
  // Yellow marks a perfect roll: with a MaxValue of 20, a value of 20 is yellow and 19 is blue.
  return StringExtension::ColorChanged(std::to_string(value) + affix->Suffix,
                                       value == affix->MaxValue ? StringExtension::Yellow : StringExtension::Blue);
}

int EquipmentSaveData::GetOwnerAffixSum(std::string_view statTag) const {
  int sum = 0;
  for (const AffixSave& saved : SavedAffixes) {
    const AffixData* affix = FindRow<AffixData>(saved.Key);
    // The target test keeps out affixes that change the piece itself, which
    // GetBuffedEquipmentDummyCombatUnit handles. Unlike the tag lists, stat tags match in any
    // case.
    if (affix && affix->Available && EqualsIgnoringCase(affix->StatTag, statTag) &&
        affix->GetStatModifierTarget() == GameActorTarget::EquipmentOwner) {
      sum += affix->GetRolledMinMaxValue(saved);
    }
  }
  return sum;
}

}  // namespace grimvale
