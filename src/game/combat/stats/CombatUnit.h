#pragma once

#include <memory>
#include <vector>

#include "game/combat/stats/Stat.h"
#include "game/data/text/StringConst.h"

namespace grimvale {

/// An actor's stat table. Finding a stat is one array access.
class CombatUnit : public engine::Tracked {
 public:
  /// A stat that exists already keeps its base value, with a warning.
  Stat& AddStat(Symbol tag, int value);
  /// Creates a missing stat with base 0.
  Stat& GetStatByTag(Symbol tag) {
    Stat* stat = FindStat(tag);
    return stat ? *stat : AddStat(tag, 0);
  }
  /// Short for the final value of GetStatByTag.
  int Final(Symbol tag) { return GetStatByTag(tag).GetFinalValue(); }
  Stat* FindStat(Symbol tag) const { return tag.Index() < statField.size() ? statField[tag.Index()].get() : nullptr; }
  void RemoveStat(Symbol tag);
  void RemoveAllStatsModifiers();

  /// The base value. Throws std::out_of_range for a missing stat.
  int GetValue(Symbol tag) const;
  /// One base value raised by another as percent, rounded down. Throws std::out_of_range for a missing stat.
  int GetValueByTag(Symbol tag, Symbol boostTag) const;
  /// In the order of their creation.
  std::vector<Stat*> GetAllStatsFields() const { return created; }

  engine::Event<Stat&> OnStatsFieldAdded, OnStatsFieldRemoved;

 private:
  /// Indexed by tag.
  std::vector<std::unique_ptr<Stat>> statField;
  std::vector<Stat*> created;
};

/// The final value of a stat, or 0 where there is no stat table.
inline int FinalOrZero(CombatUnit* unit, Symbol tag) { return unit ? unit->Final(tag) : 0; }

}  // namespace grimvale
