#pragma once

#include "game/characters/enemies/Enemy.h"

namespace grimvale {

/// The target in the home town. It reports every hit, and stands up again as soon as it is killed.
class Dummy : public Enemy {
 public:
  void Initialize(int lv) override;
  bool IsDummy() const override { return true; }
  void TakeDamage(AttackMessage* attackMessage) override;
  void KillGameActor(AttackMessage* attackMessage) override;

  const std::string& GetName() const { return Object().name; }
  int GetAttack() const { return 10; }
  Vec3 GetForward() const { return Object().Forward(); }

  /// The damage of each hit.
  static inline Event<int> OnDummyDamageTaken;
};

}  // namespace grimvale
