/*
 * Keeps an actor's stats in a vector indexed by tag, which owns them, and a second list of
 * pointers in creation order. Adding and removing update both and raise an event.
 */
#include "game/combat/stats/CombatUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace grimvale {

Stat& CombatUnit::AddStat(Symbol tag, int value) {
  Stat* stat = FindStat(tag);
  if (stat) {
    engine::LogWarning("Stat with tag {} already exists, please consider using GetStatByTag(tag).AddModifier instead.", tag);
  } else {
    if (tag.Index() >= statField.size()) statField.resize(tag.Index() + 1);
    // Each stat has its own allocation, so pointers to it survive a resize of the table.
    statField[tag.Index()] = std::make_unique<Stat>(tag, value);
    stat = created.emplace_back(statField[tag.Index()].get());
  }
  OnStatsFieldAdded.Raise(*stat);
  return *stat;
}

void CombatUnit::RemoveStat(Symbol tag) {
  Stat* stat = FindStat(tag);
  if (!stat) return;
  // Raised before the stat is destroyed, so that listeners can still read it.
  OnStatsFieldRemoved.Raise(*stat);
  std::erase(created, stat);
  statField[tag.Index()].reset();
}

void CombatUnit::RemoveAllStatsModifiers() {
  for (Stat* stat : GetAllStatsFields()) stat->RemoveAllModifiers();
}

int CombatUnit::GetValue(Symbol tag) const {
  const Stat* stat = FindStat(tag);
  if (!stat) throw std::out_of_range(fmt::format("There is no stat with the tag {}", tag));
  return stat->GetBaseValue();
}

int CombatUnit::GetValueByTag(Symbol tag, Symbol boostTag) const {
  // A value of 50 with a boost of 25 gives 62.5, so 62.
  return engine::FloorToInt((1.f + static_cast<float>(GetValue(boostTag)) / 100.f) * static_cast<float>(GetValue(tag)));
}

}  // namespace grimvale
