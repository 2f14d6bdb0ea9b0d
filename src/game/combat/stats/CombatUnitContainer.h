#pragma once

namespace grimvale {

class Actor;
class CombatUnit;

/// Pairs stat tables with their actors for the whole process. It keeps neither alive.
struct CombatUnitContainer {
  /// A first registration is never overwritten.
  static void Register(CombatUnit* gameUnit, Actor* gameActor);
  /// Does nothing when either is missing.
  static void Remove(CombatUnit* combatUnit, Actor* gameActor);
  static CombatUnit* GetByActor(Actor* actor);
  /// Also takes every listener off the stats of the registered tables.
  static void ClearAll();
};

}  // namespace grimvale
