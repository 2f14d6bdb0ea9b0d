#pragma once

#include <vector>

#include "game/data/stats/StatCells.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

NAMED_ENUM(EquipmentGroup, None, Weapon, Rings, HeadGear, Armor, Boots, Amulets, Gloves, Pets);
NAMED_ENUM(EquipmentType, None, OneHandedSword, Mace, GreatSword, Wand, Staff, Helmet, WizardHat, Shield, Robe, LightArmor,
           HeavyArmor, Pet);
NAMED_ENUM(EquipmentValueType, None, Damage, Armor, Health, Defence, DivineProtection);

/// The columns that grid pieces and unique items share.
struct EquipmentData : IGameData {
  static void Describe(engine::Schema<EquipmentData>& schema);

  static constexpr const char* IconFolder = "EquipmentIcons/";

  const engine::Sprite* GetIcon() const;
  /// The entries as written, blank ones too.
  std::vector<std::string> GetEquipmentTags() const;
  /// Trimmed, without blanks and repeats.
  std::vector<std::string> GetImplicitKeys() const;
  const std::vector<grimvale::AttributeScaling>& GetAttributeScalings() const;
  float GetAttackRange() const { return static_cast<float>(AttackRange) / 1000.f; }
  /// In seconds, before affixes.
  float GetEquipmentCooldown() const { return static_cast<float>(EquipmentCooldown) / 1000.f; }
  grimvale::EquipmentGroup GetEquipmentGroup() const;
  grimvale::EquipmentType GetEquipmentType() const;
  grimvale::EquipmentValueType GetEquipmentValueType() const;

  /// False retires the row.
  bool Available = false;
  /// The lowest act and world tier in which it drops.
  int RequiredAct = 0;
  int RequiredTier = 0;
  /// How its damage grows with attributes: `Damage(Strength,2);...`, in percent a point.
  std::string AttributeScaling;
  /// A sprite in "EquipmentIcons/".
  std::string IconPath;
  /// The template of its actor.
  std::string PrefabPath;
  /// An EquipmentGroup.
  std::string EquipmentGroup;
  /// Sorts the bag, and names the text "EquipmentType_<type>" of its detail view.
  std::string EquipmentType;
  /// A list of tags. Affixes and rune words that share one fit it.
  std::string EquipmentTags;
  /// What every new one gets: a list of affix families for a grid piece, of affix keys for a unique item.
  std::string ImplicitAffixes;
  /// An EquipmentValueType: what `MinValue` and `MaxValue` measure.
  std::string EquipmentValueType;
  /// The range of its primary value.
  int MinValue = 0;
  int MaxValue = 0;
  /// Thousandths of a unit.
  int AttackRange = 0;
  /// Its cells, from the anchor: `(0,0);(0,-1);(1,-1)`.
  std::string TertrisInfo;
  /// Milliseconds between the attacks of a weapon or a pet.
  int EquipmentCooldown = 0;

 private:
  ParsedOnce<std::vector<grimvale::AttributeScaling>> attributeScalings;
};

}  // namespace grimvale
