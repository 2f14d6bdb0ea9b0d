/*
 * Applies an affix from a worn piece as a stat modifier, an ability or both, and records the
 * outcome on the IAffixEquipable. EquipAffix chooses by affix type and leaves the ability half to
 * EquipAbility. UnEquipAffixes later works from those records, so a modifier missing from them
 * would not be taken off.
 */
#include "game/combat/abilities/IAffixEquipable.h"

#include "game/combat/actors/GameActor.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/tables/AffixData.h"

namespace grimvale {

void IAffixEquipable::EquipAffix(const AffixData* affixData, GameActor* equipment, GameActor* equipmentOwner,
                                 IAffixEquipable* affixEquipable, const AffixSave* affixSave) {
  if (!affixData || !equipment || !equipmentOwner || !affixEquipable) return;
  const AffixType type = affixData->GetAffixType();
  if (type == AffixType::None) return LogWarning("EquipAffix: Unknown or None AffixType for affix {}", affixData->Key);
  if (type == AffixType::Stat || type == AffixType::AbilityAndStat) {
    const Ref<CombatUnit> piece = equipment->GetCombatUnit(), wearer = equipmentOwner->GetCombatUnit();
    // No modifier may come back, and then nothing is recorded.
    if (auto modifier = AffixData::EquipStatModifer(*affixData, *piece, *wearer, affixSave))
      affixEquipable->Equipped_StatModifiers.push_back(std::move(modifier));
  }
  if (type == AffixType::Ability || type == AffixType::AbilityAndStat)
    affixEquipable->Equippped_Abilities.merge(EquipAbility(*affixData, *equipment, *equipmentOwner));
}

IAffixEquipable::GivenAbilities IAffixEquipable::EquipAbility(const AffixData& affixData, GameActor& equipment,
                                                              GameActor& equipmentOwner) {
  const auto resolve = [&](std::string_view cell) -> GameActor* {
    const auto kind = EnumCell<GameActorTarget>(cell);
    if (kind == GameActorTarget::Equipment) return &equipment;
    return kind == GameActorTarget::EquipmentOwner ? &equipmentOwner : nullptr;
  };
  // Only Equipment and EquipmentOwner resolve. An unresolved holder means no ability is given,
  // whereas an unresolved receiver is passed on as null.
  GameActor* holder = resolve(affixData.AddAbilityTarget);
  if (!holder) return {};
  holder->AddAbility(affixData.AbilityKey, &equipment, resolve(affixData.AbilityReceiver));
  return {{affixData.AbilityKey, holder}};
}

void IAffixEquipable::UnEquipAffixes(IAffixEquipable* affixEquipable) {
  if (!affixEquipable) return LogError("UnEquipAffixes: affixEquipable parameter is null.");
  // The list is emptied before the first modifier is removed, so code that runs during a removal
  // finds it empty and cannot disturb the loop.
  for (const auto& modifier : std::exchange(affixEquipable->Equipped_StatModifiers, {})) modifier->RemoveFromCombatUnit();
  affixEquipable->Equippped_Abilities.clear();
}

}  // namespace grimvale
