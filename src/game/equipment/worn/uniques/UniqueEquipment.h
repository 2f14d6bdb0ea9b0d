#pragma once

#include "game/equipment/worn/Equipment.h"

namespace grimvale {

class CharacterView_Grimvale;

/// An item that is worn in a slot. Armour adds its defence.
class UniqueEquipment : public Equipment {
 public:
  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;

 protected:
  /// The view that has the wearer's attachment points. Throws when he has none.
  CharacterView_Grimvale& WearerView() const;
};

/// Clothing and jewellery. Headgear shows on the hero's head.
class UniqueWearables : public UniqueEquipment {
 public:
  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
  void UnEquip() override;

 private:
  /// Set only for headgear.
  Ref<CharacterView_Grimvale> cachedCharacterView;
};

}  // namespace grimvale
