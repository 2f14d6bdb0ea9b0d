#pragma once

#include "game/equipment/worn/pets/Pet.h"

namespace grimvale {

class AttackSingleTarget;
class SkillControllerBase;
class StylizedAnimationEvent;

/// A pet that chases the enemy nearest to the hero, and attacks it once in each cooldown.
class Pet_AttackBase : public Pet {
 public:
  /// Faces the target, and begins an attack unless the last one is still cooling down.
  void Attack();

 protected:
  virtual void BeginAttack() {}

 private:
  void Update() override;
};

/// Bites at the action point of its animation.
class Pet_Melee : public Pet_AttackBase {
 public:
  static void Describe(Schema<Pet_Melee>& schema);

  void DamagePoint();

 private:
  void BeginAttack() override;

  /// Plays the pet's own animator.
  Ref<StylizedAnimationEvent> stylizedAnimation;
  Ref<AttackSingleTarget> attackSingleTarget;
};

/// A biting pet that also keeps a chain of fire burning.
class Pet_Melee_HellHound : public Pet_Melee {
 public:
  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
  void UnEquip() override;

 private:
  Ref<SkillControllerBase> clonedSkillController;
};

/// Casts a skill that launches bullets.
class Pet_Bullet : public Pet_AttackBase {
 public:
  static void Describe(Schema<Pet_Bullet>& schema);

 private:
  void BeginAttack() override;

  /// List it and its launcher in `childActors`.
  Ref<SkillControllerBase> skillController_BulletLauncher;
};

/// Throws its head, through `Ability_EquipmentActions`, and grows another.
class PumpkinBomber : public Pet_AttackBase {
 public:
  static void Describe(Schema<PumpkinBomber>& schema);

  void BombToss();
  void ResetHead() { head->SetActive(true); }

 private:
  void BeginAttack() override;

  /// Hidden while it is in the air.
  Ref<GameObject> head;
};

}  // namespace grimvale
