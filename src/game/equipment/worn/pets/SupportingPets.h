#pragma once

#include "game/equipment/worn/pets/Pet.h"

namespace grimvale {

class Bullet;

/// A pet that never chases: it only follows the hero.
class Pet_SupportBase : public Pet {
 private:
  void Update() override { FollowHero(); }
};

/// A follower with an "Attack" stat of its own, for what its abilities do.
class Pet_FollowHero : public Pet_SupportBase {
 public:
  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
};

/// Gives the hero a chance of divine protection that grows with its level.
class Pet_LuckyBunny : public Pet_SupportBase {
 public:
  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
};

/// Gives the hero "ShamanBuff", and drops a totem near him once in each cooldown.
class Pet_Shaman : public Pet_SupportBase {
 public:
  static void Describe(Schema<Pet_Shaman>& schema);

  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
  void UnEquip() override;

 private:
  void Update() override;

  /// The totem's template: "@Name".
  Ref<Bullet> totemBullet;
  /// The "ShamanBuff" that it gives.
  int valuePerLevel = 100;
};

}  // namespace grimvale
