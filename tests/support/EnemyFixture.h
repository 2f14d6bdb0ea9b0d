#pragma once

#include "game/characters/enemies/Enemy.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/hud/StatsBarBase.h"
#include "game/world/spawning/EnemySpawnPoint.h"
#include "support/ArenaFixture.h"

namespace grimvale {

/// The shipped enemies in the yard, against a victim who stands still and does not die.
class EnemyFixture : public ArenaFixture {
 protected:
  static constexpr int kVictimHealth = 100'000;

  EnemyFixture() {
    scene.CreateObject("Attacks").AddComponent<AttackManager>();
    victim.GetStat(StringConst::MaxHealth).SetBaseValue(kVictimHealth);
    victim.RestoreHealth(100);
  }

  /// One that is not alerted yet and drops nothing, that far north of the victim.
  Enemy& Idle(std::string_view key, int level = 0, float distance = 7) {
    Enemy& enemy = *EnemySpawnPoint::DynamicSpawnEnemy(key, level, victim.Position() + kForward * distance);
    enemy.SetDropItems(false);
    enemy.SetTarget(&victim);
    return enemy;
  }
  Enemy& Alerted(std::string_view key) {
    Enemy& enemy = Idle(key);
    enemy.SetToAlert(false);
    return enemy;
  }
  void Hit(Enemy& enemy, int damage, const AttackData* row = nullptr) {
    AttackMessage message{.damage = damage, .attacker = &victim, .defender = &enemy, .attackData = row};
    enemy.TakeDamage(&message);
  }
  void Kill(Enemy& enemy) { Hit(enemy, enemy.Final(StringConst::Health)); }

  int Wounds() const { return kVictimHealth - victim.Final(StringConst::Health); }
  static bool IsOn(const Enemy& enemy, std::string_view part) { return enemy.Object().FindDescendant(part)->IsActiveSelf(); }
  static bool ShowsBar(const Enemy& enemy) { return enemy.clonedStatsBar->Object().FindChild("Bar")->IsActive(); }
  static std::vector<CharacterActor*> Living(std::string_view key) {
    std::vector<CharacterActor*> found;
    for (GameActor* actor : GameActorContainer::AllGameActors) {
      if (actor->AsCharacter() && actor->AsCharacter()->sourceKey == key) found.push_back(actor->AsCharacter());
    }
    return found;
  }

  CharacterActor& victim = Fighter({-8, 0, -4});
};

}  // namespace grimvale
