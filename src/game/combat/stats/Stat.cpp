/*
 * Works out a stat's value on demand from its base and three modifier lists, and raises
 * OnValueChanged after each change. No result is cached, so whoever alters a held modifier's value
 * in place must call RefreshValue for listeners to hear of it, as StatModifier does.
 */
#include "game/combat/stats/Stat.h"

#include "engine/core/Random.h"
#include "game/combat/stats/StatModifier.h"

namespace grimvale {

int Stat::GetFinalValue() const {
  // Multipliers compound, while percentages are summed before they apply. Base 10, an additive 5,
  // a multiplier 200 and increases of 20 and 30 give 1.5 * (2 * 15) = 45.
  float added = 0.f, factor = 1.f, percent = 100.f;
  for (const auto& modifier : additives) added += static_cast<float>(modifier->value);
  for (const auto& modifier : multipliers) factor *= static_cast<float>(modifier->value) / 100.f;
  for (const auto& modifier : percentIncrease) percent += static_cast<float>(modifier->value);
  return engine::CeilToInt(percent / 100.f * (factor * (added + static_cast<float>(baseValue))));
}

Stat& Stat::SetBaseValue(int value) {
  baseValue = value;
  RefreshValue();
  return *this;
}

Stat& Stat::AddToBaseValue(int value, int max, int min) {
  // Summed in 64 bits, so a result beyond the int range meets the bounds instead of overflowing.
  const int64_t sum = int64_t{baseValue} + value;
  return SetBaseValue(static_cast<int>(std::max<int64_t>(min, std::min<int64_t>(max, sum))));
}

void Stat::AddModifier(std::shared_ptr<StatModifier> modifier) {
  const auto join = [&](Modifiers& list) {
    // The same modifier object counts once, however often it is added.
    if (std::ranges::find(list, modifier) == list.end()) list.push_back(modifier);
  };
  switch (modifier->calculationType) {
    case CalculationType::Additive: join(additives); break;
    case CalculationType::Multiply: join(multipliers); break;
    case CalculationType::PercentIncrease: join(percentIncrease); break;
  }
  RefreshValue();
}

void Stat::RemoveModifier(const StatModifier& modifier) {
  for (Modifiers* list : {&multipliers, &additives, &percentIncrease}) {
    std::erase_if(*list, [address = &modifier](const auto& held) { return held.get() == address; });
  }
  RefreshValue();
}

void Stat::RemoveAllModifiers() {
  for (Modifiers* list : {&multipliers, &additives, &percentIncrease}) list->clear();
  RefreshValue();
}

Stat::Modifiers Stat::GetAllModifiers() const {
  Modifiers all;
  for (const Modifiers* list : {&multipliers, &additives, &percentIncrease}) all.insert(all.end(), list->begin(), list->end());
  return all;
}

const std::string& Stat::GetGuid() {
  if (guid.empty()) guid = engine::Rng().Guid();
  return guid;
}

}  // namespace grimvale
