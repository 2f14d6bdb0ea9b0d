#pragma once

#include "game/equipment/worn/uniques/UniqueEquipment.h"

namespace grimvale {

class SkillController_CharacterActorBase;

/// The weapon in a hero's hand. It brings his ultimate, and picks its target while he has the mana to aim.
class UniqueWeapon : public UniqueEquipment {
 public:
  static void Describe(Schema<UniqueWeapon>& schema);

  void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) override;
  void UnEquip() override;
  DamageSource GetDamageSource() const override;

 private:
  void LateUpdate() override;
  void Validate(const Json& fields, Reader& reader) override;
  /// Whether the hero has a target and the mana, after dropping a lost one and looking for the next.
  bool Aim(CharacterActor& hero) const;

  /// The hero's ultimate. List its attacks and launchers in `childActors`.
  Ref<SkillController_CharacterActorBase> ultimateController;
  /// Shown while he aims; it may be left out.
  Ref<GameObject> aimLine;
  /// He does not turn to a new target.
  bool ignoreTargeting = false;
};

}  // namespace grimvale
