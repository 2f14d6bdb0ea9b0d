/*
 * Sets up what the ability tests share: two fighters 3 units apart, an attack row named Jab, and
 * helpers that add ability rows, hand out abilities and land hits. A test normally adds its rows
 * first, gives the ability by key, causes the occasion and then reads stats or counts visible
 * effects.
 */
#pragma once

#include "game/combat/abilities/Ability.h"
#include "game/combat/actors/CharacterView.h"
#include "game/data/tables/AttackData.h"
#include "support/ArenaFixture.h"

namespace grimvale {

/// Two fighters who show their statuses, with abilities running.
class AbilityFixture : public ArenaFixture {
 protected:
  static constexpr const char* kShowsStatuses = R"("StatusEffectView": {"stoneSkinMaterial": "Stone"},
      "children": {"Model": {"CharacterView": {"statusEffectHead": ".", "statusEffectBody": "."}}})";

  AbilityFixture() {
    tables.AddRows<AttackData>(R"([{"Key": "Jab", "Tags": "Quick", "ProcChance": 100, "MinDamage": 10, "CanProcAbility": true,
                                    "CanProcSkills": true, "CannotCritical": true, "HitFXPrefab": "HitSparks"}])");
    AbilityManager::Instance->Resume();
    Frames(1);
  }

  /// Adds rows that listen to their receiver and act on him, unless they say otherwise.
  void Rows(const std::vector<std::string>& rows) {
    // Taken by copy because missing columns are appended. The check is a plain text search, so a
    // column's name anywhere in the row counts as present.
    for (std::string row : rows) {
      for (const char* column : {"AbilityTarget", "StartConditionTarget"}) {
        if (!Contains(row, column)) row += fmt::format(R"(, "{}": "AbilityReceiver")", column);
      }
      tables.AddRows<AbilityData>("[{" + row + "}]");
    }
    // Runs after the whole batch is in the table, so rows that share a key are there together.
    AbilityManager::Instance->Init();
  }
  // The actor is holder, giver and receiver at once.
  static void Give(GameActor& actor, std::string_view key) { actor.AddAbility(key, &actor, &actor); }
  static AttackMessage Jab(GameActor& attacker, GameActor& defender, int damage = 1) {
    return {.damage = damage, .attacker = &attacker, .defender = &defender, .attackData = FindRow<AttackData>("Jab")};
  }
  // One message serves both steps, damage first, so listeners of the second step meet a defender
  // who may already be dead.
  static void Hit(GameActor& attacker, GameActor& defender, int damage = 1) {
    AttackMessage hit = Jab(attacker, defender, damage);
    defender.TakeDamage(&hit);
    attacker.OnAttackAfterHit.Raise(&hit);
  }
  /// How many copies of an effect are on show.
  int Shown(const std::string& effect) {
    int count = 0;
    // The lambda takes itself as a parameter because it has no name to call itself by. It also
    // descends into inactive objects, which simply add nothing.
    const auto visit = [&](auto& self, const GameObject& object) -> void {
      count += object.IsActive() && object.name == effect + "(Clone)";
      for (const GameObject* child : object.Children()) self(self, *child);
    };
    for (const GameObject* root : scene.RootObjects()) visit(visit, *root);
    return count;
  }

  CharacterActor& hero = Fighter({-6, 0, -6}, kShowsStatuses);
  CharacterActor& foe = Fighter({-6, 0, -3}, kShowsStatuses);
};

}  // namespace grimvale
