#pragma once

#include <deque>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class AttackGroupedDOT;
class GameActor;
struct AttackData;

/// The damage boxes of one row, which share a tick.
class AttackGroup {
 public:
  AttackGroup(const AttackData& row, GameActor* attacker);

  void AddAttack(AttackGroupedDOT& attack);
  void RemoveAttack(AttackGroupedDOT& attack);
  /// When a tick is due, damages everyone inside any of the boxes, once.
  void DoAttack(float now);

  const AttackData& row;

 private:
  /// That of its first box, for as long as he is there.
  Ref<GameActor> attacker;
  float lastAttackedTime = 0;
  std::vector<Ref<AttackGroupedDOT>> attacks;
};

/// Ticks the scene's grouped damage boxes, and shows the shapes of area attacks for debugging.
class AttackManager : public Component {
 public:
  static void Describe(Schema<AttackManager>& schema);

  void AddAttackGroupToProcess(AttackGroupedDOT& attack);
  void RemoveAttackGroupToProcess(AttackGroupedDOT& attack);
  void SpawnHitBoxGizmo(Vec3 pos, Vec3 size, Quat rotation) const;
  void SpawnHitSphereGizmo(Vec3 pos, float radius) const;

  static inline Ref<AttackManager> instance;

 private:
  void Created() override { instance = this; }
  void Update() override;

  /// Shows each area attack's shape for a moment, in that colour.
  bool debugging = false;
  Color debugHitBoxColor{1, 0, 0, 0.5f};

  /// In the order of their first use.
  std::deque<AttackGroup> AttackGroups;
};

}  // namespace grimvale
