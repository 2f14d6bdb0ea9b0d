#pragma once

#include "game/equipment/worn/uniques/UniqueEquipment.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace grimvale {

/// A companion that walks after the player's hero.
class Pet : public UniqueEquipment {
 public:
  static void Describe(Schema<Pet>& schema);

  bool IsPet() const override { return true; }
  DamageSource GetDamageSource() const override;
  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
  /// Warps it to the hero's side.
  void SetPosition();
  /// Walks to a point behind the hero, or watches him when he is near.
  void FollowHero();

 protected:
  void Enabled() override;
  void Validate(const Json& fields, Reader& reader) override;
  void WalkTo(Vec3 destination) const;
  void StandFacing(Vec3 point) const;
  /// Whether the row's cooldown has passed since `lastAttackTime`.
  bool HasRested() const;

  /// It has the float "y" and the state "Attack".
  Ref<Animator> animator;
  float lastAttackTime = 0;

 private:
  Ref<NavMeshAgent> agent;
  /// How far behind the hero it heads for, and how far he may go before it follows.
  float followOffset = 3, leashDistance = 5;
};

}  // namespace grimvale
