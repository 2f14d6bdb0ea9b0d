#pragma once

#include <vector>

#include "game/data/tables/EquipmentData.h"

namespace grimvale {

struct AffixData;

/// A kind of item that is worn in a fixed slot: a weapon, a piece of armour or a pet.
struct UniqueEquipmentData : EquipmentData {
  static void Describe(engine::Schema<UniqueEquipmentData>& schema);

  /// The copies and the gold that the next level takes, by current level.
  static constexpr std::array UpgradeCardAmountNeed{2, 4, 8, 10, 20, 50};
  static constexpr std::array LevelUpCost{300, 800, 1000, 2500, 5000, 10000};

  /// A random row among those that can drop, if any.
  static const UniqueEquipmentData* GetAvaialbeUniqueEquipmentDatas();
  /// The available rows that `ImplicitAffixes` names, repeats included.
  std::vector<const AffixData*> GetImplicitAffixes() const;

  /// The sprite in "EquipmentIcons/" that the battle pass shows for a monthly pet.
  std::string AlternativeIconPath;
  /// The id of the only hero who can wear it; blank for anyone.
  std::string SpecificHero;
  /// Unused.
  std::string SkillData;
  /// The fewest sockets after a balance reset, and the most that it can be given.
  int MinSocket = 0;
  int MaxSocket = 0;
  /// Whether it never drops at random.
  bool DropLock = false;
  /// What the pet's information button opens.
  std::string URL;
};

}  // namespace grimvale
