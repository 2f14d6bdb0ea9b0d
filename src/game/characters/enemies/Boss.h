#pragma once

#include "game/characters/enemies/Enemy.h"

namespace grimvale {

/// The enemy at the end of a boss room. Status effects fill its posture instead of taking hold, and its death opens the way on.
class Boss : public Enemy {
 public:
  static constexpr int kFullPosture = 100;

  static void Describe(Schema<Boss>& schema);

  void Initialize(int lv) override;
  bool IsBoss() const override { return true; }
  /// The bar has a fixed place on the screen.
  void SpawnStatsBar() override;
  void ApplyStatusEffect(std::string_view key, GameActor* giver, GameActor* receiver) override;
  /// Refuses what impairs control.
  void AddAbility(std::string_view key, GameActor* giver, GameActor* receiver, const AffixSave* affixSave = nullptr) override;
  void KillGameActor(AttackMessage* attackMessage) override;

  /// A moment after its death, once the way on has opened.
  static inline Event<Boss*> OnBossDeath;

 protected:
  void Update() override;

 private:
  void DrainPosture();
  void DelayedDeath();
  void OpenPortal() const;

  /// Shown for 1.2 s as the body goes. Optional.
  Ref<GameObject> deathExplosionPrefab;
  /// Raised as its posture breaks.
  Event<> PostureBreakVisuals;
  /// Raised as the body goes, in the last room of an act or of the game.
  Event<> ActEndEvents;

  /// What has drained, short of a whole point.
  float postureRecovery = 0;
};

}  // namespace grimvale
