#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/Engine.h"

namespace grimvale {

class GameActor;
class StatModifier;
struct AffixData;
struct AffixSave;

/// Holds what a worn piece's affixes have put on the piece and on its wearer.
class IAffixEquipable {
 public:
  using GivenAbilities = std::map<std::string, Ref<GameActor>>;

  /// Does nothing when any of the first four is missing. Both actors need a stat table.
  static void EquipAffix(const AffixData* affixData, GameActor* equipment, GameActor* equipmentOwner,
                         IAffixEquipable* affixEquipable, const AffixSave* affixSave = nullptr);
  /// Gives the affix's ability, with the piece as its giver and without the roll.
  static GivenAbilities EquipAbility(const AffixData& affixData, GameActor& equipment, GameActor& equipmentOwner);
  /// Takes the modifiers off. The abilities stay with those who hold them.
  static void UnEquipAffixes(IAffixEquipable* affixEquipable);

  /// Who holds each ability that was given.
  GivenAbilities Equippped_Abilities;
  std::vector<std::shared_ptr<StatModifier>> Equipped_StatModifiers;

 protected:
  ~IAffixEquipable() = default;
};

}  // namespace grimvale
