#pragma once

#include <memory>

#include "game/combat/abilities/IAffixEquipable.h"
#include "game/combat/actors/GameActor.h"

namespace grimvale {

class EquipmentSaveData;
struct EquipmentData;

/// The body of one worn item. It turns the item's affixes into modifiers and abilities, and takes them off again.
class Equipment : public GameActor, public IAffixEquipable {
 public:
  static void Describe(Schema<Equipment>& schema);

  /// Gives it an empty stat table. Equipment has no level.
  void Initialize(int lv) override { CreateDummyCombatUnit(); }
  virtual void Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer);
  /// Takes off at once what it gave its wearer, and destroys it.
  virtual void UnEquip();
  void PlayAbilityEquipmentActions() override { Ability_EquipmentActions.Raise(); }
  GameObject* GetActionContainer() const { return actionContainer; }

  /// Both are set by Equip.
  const grimvale::EquipmentData* EquipmentData = nullptr;
  std::shared_ptr<EquipmentSaveData> SaveDataBase;
  /// What it does when one of its abilities calls for its action.
  Event<> Ability_EquipmentActions;

 protected:
  void Destroyed() override;
  void Validate(const Json& fields, Reader& reader) override;
  /// Adds to one of the wearer's stats for as long as it is worn.
  void BoostWearer(Symbol tag, int value);

 private:
  void EquipAffixes();
  void TakeBackAbilities();

  /// The child that holds its actions. That of a weapon moves to the wearer, and so stands and turns with him.
  Ref<GameObject> actionContainer;
};

}  // namespace grimvale
