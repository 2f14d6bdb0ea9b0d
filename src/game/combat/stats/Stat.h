#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/stats/Symbol.h"

namespace grimvale {

class StatModifier;

/// One number of an actor: a base value and the modifiers that sit on it.
class Stat {
 public:
  using Modifiers = std::vector<std::shared_ptr<StatModifier>>;

  Stat(Symbol tag, int defaultValue) : tag(tag), baseValue(defaultValue) {}
  Stat(const Stat&) = delete;

  /// The base plus the additives, times the multipliers, raised by the summed percentages, rounded up.
  int GetFinalValue() const;
  int GetBaseValue() const { return baseValue; }
  Stat& SetBaseValue(int value);
  /// Note the order of the bounds. When they cross, `min` wins.
  Stat& AddToBaseValue(int value, int max = std::numeric_limits<int>::max(), int min = std::numeric_limits<int>::min());

  void AddModifier(std::shared_ptr<StatModifier> modifier);
  void RemoveModifier(const StatModifier& modifier);
  void RemoveAllModifiers();
  /// The multipliers, then the additives, then the percent increases.
  Modifiers GetAllModifiers() const;

  void RefreshValue() { OnValueChanged.Raise(); }
  template <class Owner, class Method>
  Stat& Register(Owner* owner, Method method) {
    OnValueChanged.Subscribe(owner, method);
    return *this;
  }
  template <class Owner, class Method>
  Stat& UnRegister(Owner* owner, Method method) {
    OnValueChanged.Unsubscribe(owner, method);
    return *this;
  }
  void ClearEvent() { OnValueChanged.Clear(); }

  /// Made when first asked for, since stats are created in the middle of fights.
  const std::string& GetGuid();

  const Symbol tag;
  /// May be raised more than once for one change.
  engine::Event<> OnValueChanged;

 private:
  int baseValue;
  Modifiers multipliers, additives, percentIncrease;
  std::string guid;
};

}  // namespace grimvale
