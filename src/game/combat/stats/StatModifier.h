#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/data/stats/CalculationType.h"
#include "game/data/stats/Symbol.h"

namespace grimvale {

class CombatUnit;

/// A change to one stat. Its maker and the stat share it, so dropping it does not end its effect: RemoveFromCombatUnit does.
class StatModifier : public std::enable_shared_from_this<StatModifier> {
  struct Passkey {};

 public:
  /// A modifier that is not attached yet.
  static std::shared_ptr<StatModifier> Create(Symbol statTag = {}, int value = 0,
                                              CalculationType type = CalculationType::Additive);
  /// A modifier that is already attached.
  static std::shared_ptr<StatModifier> CreateOn(CombatUnit& unit, Symbol statTag, int value,
                                                CalculationType type = CalculationType::Additive);
  explicit StatModifier(Passkey) {}

  /// Moves to that stat, or only takes the new value when it sits there already. No unit or no tag leaves it detached.
  void AttachToCombatUnit(CombatUnit* combatUnit, Symbol statTag, int newValue, CalculationType type);
  /// Harmless when it is detached or its stat table is gone.
  void RemoveFromCombatUnit();
  int GetValue() const { return value; }
  bool IsAttached() const { return attached; }

  std::string debugName;
  Symbol StatTag;
  int value = 0;
  CalculationType calculationType = CalculationType::Additive;
  engine::Event<> OnValueChanged;

 private:
  engine::Ref<CombatUnit> m_combatUnit;
  bool attached = false;
};

}  // namespace grimvale
