#pragma once

#include <vector>

#include "game/services/Engine.h"

namespace grimvale {

class EquipmentSaveData;
class GameActor;
class Weapon;
struct TetrisEquipmentData;

/// Lets the worn copies of one weapon take turns at the enemy nearest to the hero.
class WeaponAttackCycleHandler {
 public:
  /// The seconds between the copies of one volley.
  static constexpr float multiWeaponAttackDelayTime = 0.12f;

  explicit WeaponAttackCycleHandler(const TetrisEquipmentData& data) : equipmentData(&data) {}

  void AddWeaponToGroup(Weapon& weapon);
  void RemoveWeaponFromGroup(Weapon& weapon);
  const TetrisEquipmentData* GetEquipmentData() const { return equipmentData; }
  const std::vector<Ref<Weapon>>& GetWeapons() const { return weapons; }
  /// How many copies fire in one volley.
  int GetSimultaneousAttackCount() const;
  /// The seconds between two volleys.
  float GetCooldown() const { return cooldown; }
  void Tick();

  /// Seconds since the last volley. It begins high, so that the first needs no waiting.
  float TimeElapsed = 100000;
  Ref<Weapon> CurrentWeapon;

 private:
  struct PendingAttack {
    Ref<Weapon> weapon;
    Ref<GameActor> target;
    float time;
  };

  void RefreshCooldown();
  void FireDueAttacks(float now);

  const TetrisEquipmentData* equipmentData;
  std::vector<Ref<Weapon>> weapons;
  std::vector<PendingAttack> pendingAttacks;
  size_t index = 0;
  /// Kept, because any change to a worn piece builds new handlers.
  float cooldown = 0;
};

}  // namespace grimvale
