/*
 * Puts a modifier on a unit's stat, moves it or takes it off, and keeps the attached flag in step.
 * CreateOn builds a detached modifier and sends it through AttachToCombatUnit, which handles first
 * attachment, moves and plain value changes alike.
 */
#include "game/combat/stats/StatModifier.h"

#include "game/combat/stats/CombatUnit.h"

namespace grimvale {

std::shared_ptr<StatModifier> StatModifier::Create(Symbol statTag, int value, CalculationType type) {
  auto modifier = std::make_shared<StatModifier>(Passkey{});
  modifier->StatTag = statTag;
  modifier->value = value;
  modifier->calculationType = type;
  return modifier;
}

std::shared_ptr<StatModifier> StatModifier::CreateOn(CombatUnit& unit, Symbol statTag, int value, CalculationType type) {
  auto modifier = Create();
  modifier->AttachToCombatUnit(&unit, statTag, value, type);
  return modifier;
}

void StatModifier::AttachToCombatUnit(CombatUnit* combatUnit, Symbol statTag, int newValue, CalculationType type) {
  // The stat that it leaves may be its last holder.
  const std::shared_ptr<StatModifier> self = shared_from_this();
  // Has to come before the assignments below, because removal finds the old stat through the old
  // unit and tag.
  if (combatUnit != m_combatUnit.Get() || statTag != StatTag || type != calculationType) RemoveFromCombatUnit();
  m_combatUnit = combatUnit;
  StatTag = statTag;
  calculationType = type;

  const auto hasStat = [this] { return m_combatUnit && !StatTag.IsEmpty(); };
  if (!attached && hasStat()) {
    m_combatUnit->GetStatByTag(StatTag).AddModifier(self);
    attached = true;
  }
  // AddModifier has raised the stat's event while the old value still stood, so the refresh below
  // announces the new one.
  value = newValue;
  OnValueChanged.Raise();
  if (hasStat()) m_combatUnit->GetStatByTag(StatTag).RefreshValue();
}

void StatModifier::RemoveFromCombatUnit() {
  if (std::exchange(attached, false) && m_combatUnit && !StatTag.IsEmpty()) {
    m_combatUnit->GetStatByTag(StatTag).RemoveModifier(*this);
  }
}

}  // namespace grimvale
