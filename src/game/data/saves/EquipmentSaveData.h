#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/saves/AffixSave.h"
#include "game/data/saves/GameItem.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

class CombatUnit;
struct AffixData;
struct EquipmentData;

/// Where a piece is. From MainHand on, these are the slots of unique items.
NAMED_ENUM(EquipmentPosition, Bag, Equipped, Shop, MainHand, OffHand, Head, Body, Hands, Feet, Ring1, Ring2, Necklace, Pet);

/// Whether the tables have changed so that a stored piece no longer fits them, and how.
struct BalanceCheck {
  bool changed = false;
  std::string reason;
};

/// One owned piece of equipment. Its key is a GUID.
class EquipmentSaveData : public SaveRecord, public GameItem {
 public:
  static void Describe(engine::Schema<EquipmentSaveData>& schema);
  std::string GetCategoryName() const override { return "Equipments/"; }

  /// Whether the affix's row exists and is available.
  static bool AffixIsAvaiable(std::string_view key, const EquipmentData* equipmentData);
  /// Whether two tag lists share a tag, in its exact case. A blank list matches any.
  static bool HaveCrossReferenceTags(std::string_view a, std::string_view b);
  /// Gives a preview table the modifiers that the piece's affixes put on the piece itself, and its tier.
  static CombatUnit& GetBuffedEquipmentDummyCombatUnit(const EquipmentSaveData* save, const EquipmentData* equipmentData,
                                                       CombatUnit& preview);
  /// Gives preview tables the stat modifiers of the abilities named like the piece's affixes. Throws a DataError for a missing
  /// ability.
  static void GetBuffedDummyCombatUnits(const EquipmentSaveData& save, const EquipmentData* equipmentData, CombatUnit* equipment,
                                        CombatUnit* hero);

  /// A piece rolls a few implicit affixes, six explicit ones at most and those of one rune word: a longer list than this is
  /// damage.
  static constexpr size_t MostAffixes = 100;

  /// Counts, levels, rarities and tiers read from the store lie within what a piece can reach. More than MostAffixes refuses
  /// the record.
  void Settle() override;

  int GetItemRarity() const override { return rarity; }
  const engine::Sprite* GetSpriteIcon() const override { return nullptr; }
  virtual void SetToNotNew() { isNew = false; }
  virtual void Salvage() {}
  /// A piece that reports a change is marked on its card and is not worn.
  virtual BalanceCheck EquipmentBalancedUpdated(const EquipmentData* equipmentData) const;

  AffixSave* GetAffixSave(std::string_view key);
  /// The first affix's value, as rich text.
  std::string GetDisplayValue() const;
  /// What its affixes add to one stat of the wearer.
  int GetOwnerAffixSum(std::string_view statTag) const;
  /// The rows up to a tier that could still join it, one for each stat.
  std::vector<const AffixData*> GetApplicableExplicAffixes(int itemTier, const EquipmentData& equipmentData,
                                                           const AffixSave* exclude = nullptr) const;

  /// The id of its table row.
  int id = 0;
  int level = 1;
  /// 0 to 4: common, magical, rare, legendary, unique.
  int rarity = 0;
  /// From 0; the player sees it from 1.
  int tier = 0;
  bool isNew = false;
  /// Stored, but unused.
  bool BalanceUpdated = false;
  bool Favourited = false;
  EquipmentPosition equipmentPosition = EquipmentPosition::Bag;
  /// In the order of rolling. Gaining an affix moves the others, so keep an index rather than a pointer.
  std::vector<AffixSave> SavedAffixes;
};

}  // namespace grimvale
