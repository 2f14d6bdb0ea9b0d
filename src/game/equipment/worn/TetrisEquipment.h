#pragma once

#include "game/equipment/worn/Equipment.h"

namespace grimvale {

/// A piece on the hero's grid. By itself it is passive: health or defence, and its affixes.
class TetrisEquipment : public Equipment {
 public:
  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
  DamageSource GetDamageSource() const override;
  /// Puts it into one of the hero's containers.
  void SetEquippedTransform(GameObject* container);

 protected:
  Ref<GameObject> equippedTransform;
};

/// A piece that circles the hero.
class ActiveEquipment : public TetrisEquipment {
 public:
  virtual bool FacesOutward() const { return false; }
};

/// A circling piece that keeps its face away from the hero.
class Shield : public ActiveEquipment {
 public:
  bool FacesOutward() const override { return true; }
};

}  // namespace grimvale
