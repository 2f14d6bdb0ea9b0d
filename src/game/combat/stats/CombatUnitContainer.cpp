#include "game/combat/stats/CombatUnitContainer.h"

#include <map>

#include "engine/core/Log.h"
#include "game/combat/stats/Actor.h"
#include "game/combat/stats/CombatUnit.h"

namespace grimvale {

using engine::Ref;

namespace {

std::map<Ref<Actor>, Ref<CombatUnit>> m_actorToCombatUnits;
/// Its keys are the registered tables.
std::map<Ref<CombatUnit>, Ref<Actor>> m_combatUnitToActor;

}  // namespace

void CombatUnitContainer::Register(CombatUnit* gameUnit, Actor* gameActor) {
  if (!gameUnit || !gameActor) return;
  // A pooled actor comes back with a new table; the entry of its old one must not stay for ever.
  const auto [entry, isNew] = m_actorToCombatUnits.try_emplace(gameActor, gameUnit);
  if (!isNew && entry->second.IsGone()) m_combatUnitToActor.erase(std::exchange(entry->second, gameUnit));
  m_combatUnitToActor.try_emplace(gameUnit, gameActor);
}

void CombatUnitContainer::Remove(CombatUnit* combatUnit, Actor* gameActor) {
  if (!combatUnit || !gameActor) return;
  m_actorToCombatUnits.erase(gameActor);
  m_combatUnitToActor.erase(combatUnit);
}

CombatUnit* CombatUnitContainer::GetByActor(Actor* actor) {
  const auto found = m_actorToCombatUnits.find(actor);
  return found == m_actorToCombatUnits.end() ? nullptr : found->second.Get();
}

void CombatUnitContainer::ClearAll() {
  engine::LogInfo("CLEAR");
  for (const auto& [unit, actor] : m_combatUnitToActor) {
    if (!unit) continue;
    for (Stat* stat : unit->GetAllStatsFields()) stat->ClearEvent();
  }
  m_actorToCombatUnits.clear();
  m_combatUnitToActor.clear();
}

}  // namespace grimvale
