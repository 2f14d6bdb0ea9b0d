/*
 * Sets up an attacker, attack rows with fixed damage and short ways to build foes, gear, attacks
 * and bullets for the combat tests. Templates are written as JSON on the spot, turned into objects
 * by Owned() or BulletTemplate(), and tied to the attacker as their owner. Sides follow from
 * CampID, so a plain Fighter() is an ally and a Foe() an enemy.
 */
#pragma once

#include "game/combat/attacks/Attack.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/combat/bullets/Bullet.h"
#include "support/ArenaFixture.h"

namespace grimvale {

using testing::ElementsAre;

/// A worn item of whatever kind a test needs.
struct Gear : GameActor {
  bool IsWeapon() const override { return true; }
  bool IsMeleeWeapon() const override { return true; }
  DamageSource GetDamageSource() const override { return source; }

  // Tests fill this in to choose how the base damage is worked out; whatever it points to must
  // outlive the hit.
  DamageSource source;
};

/// An attacker at the origin, facing north, and rows that deal 10.
struct AttackFixture : ArenaFixture {
  AttackFixture() {
    tables.AddRows<AttackData>(R"([
      {"Key": "Jab", "MinDamage": 10, "HitFXPrefab": "HitFX_Physical", "CameraShakeAmplitude": 500, "CameraShakeDuration": 250},
      {"Key": "Burn", "MinDamage": 10, "TickRate": 1000, "AttackGroup": true}])");
    PoolingSystem::instance->Object().AddComponent<AttackManager>();
    // Without random criticals a Jab takes exactly 10, which the expected healths rely on.
    Set(attacker, StringConst::CriticalChance, 0);
  }

  static void Set(GameActor& actor, Symbol tag, int value) { actor.GetStat(tag).SetBaseValue(value); }
  static int Health(const GameActor& actor) { return actor.Final(StringConst::Health); }

  CharacterActor& Foe(Vec3 at) {
    CharacterActor& foe = Fighter(at);
    // The camp is read at this moment, so changing the attacker's CampID later does not move
    // existing foes along.
    foe.CampID = attacker.CampID + 1;
    return foe;
  }
  Gear& Wear() {
    Gear& gear = scene.CreateObject("Gear").AddComponent<Gear>();
    gear.CreateDummyCombatUnit();
    gear.owner = &attacker;
    gear.CampID = attacker.CampID;
    return gear;
  }
  /// The component of a template written on the spot, given to the attacker.
  template <class T>
  T& Owned(const std::string& json, Vec3 at = Vec3(0.f)) {
    GameObject& object = Spawn(json, {.position = at});
    // Ownership is set after the spawn, on each part of the object that takes an owner, so an
    // action and its attack agree on whose they are.
    for (IOwnerSettable* part : object.GetComponents<IOwnerSettable>()) part->SetOwner(&attacker);
    return *object.GetComponent<T>();
  }
  /// A bullet of that kind and those fields, which hits with "Jab".
  const Bullet& BulletTemplate(const std::string& name, const std::string& kind, const std::string& fields = "") {
    // Extra fields get their comma here, so callers pass them without a leading one. Doubled
    // braces come out of the formatting as single ones.
    AddTemplate(name, fmt::format(R"({{"extends": "BulletBase", "{}": {{"replaces": "Bullet", "initSpeed": 10 {}}},
                                      "children": {{"Root": {{"AttackOnTriggerEnter": {{"sourceKey": "Jab"}}}}}}}})",
                                  kind, fields.empty() ? "" : ", " + fields));
    return Prefab(name);
  }
  const Bullet& Prefab(const std::string& name) { return *assets.FindTemplate(name)->GetComponent<Bullet>(); }
  /// Northward.
  Bullet& Launch(const Bullet& prefab, Vec3 from = kUp) {
    return PoolingSystem::LaunchBullet(prefab, from, kNoRotation, &attacker, false);
  }
  bool Shows(const std::string& name) {
    // Looks for the spawned copy, not the template. An effect that exists but is switched off
    // counts as not shown.
    const GameObject* effect = scene.FindObject(name + "(Clone)");
    return effect && effect->IsActive();
  }

  // Members are built before the constructor's body runs, so the body can already set his stats.
  CharacterActor& attacker = Fighter(Vec3(0.f));
};

}  // namespace grimvale
