#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/stats/Symbol.h"
#include "game/data/tables/AbilityEnums.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

class CombatUnit;
class StatModifier;
struct AffixSave;
struct EquipmentData;
class EquipmentSaveData;

NAMED_ENUM(AffixType, None, Stat, Spell, Ability, AbilityAndStat);

/// An affix's line as the player reads it.
struct AffixDescription {
  std::string text;
  /// The word in the text that opens an explanation, by affix family.
  std::map<std::string, std::string> details;
};

/// One line of power on a piece of equipment, at one tier. The rows that share an `AffixKey` are a family.
struct AffixData : IGameData {
  static void Describe(engine::Schema<AffixData>& schema);

  static constexpr const char* AffixTranslationCat = "Affixes/";

  /// The available rows of one family, whatever the case.
  static std::vector<const AffixData*> GetEquipmentAffixDataByAffixKey(std::string_view affixKey);
  /// Attaches the affix's modifier to one of the two stat tables. Without a roll its value is `MinValue`.
  static std::shared_ptr<StatModifier> EquipStatModifer(const AffixData& affixData, CombatUnit& equipment,
                                                        CombatUnit& equipmentOwner, const AffixSave* affixSave = nullptr);
  static std::string GetAffixRangeString(std::string_view statTag, int min, int max);
  /// Describes the row with that `Key`: with its rolled value, or else with its range.
  static AffixDescription GetAffixDesc(std::string_view key, const EquipmentData* equipmentData,
                                       const EquipmentSaveData* equipmentSaveData, const AffixSave* affixSave = nullptr,
                                       bool showDetails = false);

  grimvale::AffixType GetAffixType() const;
  GameActorTarget GetStatModifierTarget() const { return EnumCell<GameActorTarget>(StatModifierTarget); }
  Symbol GetStatTag() const {
    return statSymbol.Get([this] { return Symbol(StatTag); });
  }
  /// Where a roll lies in the range, with its fraction.
  float GetRolledValue(const AffixSave& affixSave) const;
  /// Where a roll lies in the range, rounded down.
  int GetRolledMinMaxValue(const AffixSave& affixSave) const;
  /// The entries as written, blank ones too.
  std::vector<std::string> GetBlockedKeys() const;
  bool MatchEquipmentTags(const std::vector<std::string>& categoriesToCheck) const;
  bool IsImplicitForEquipment(const EquipmentData* equipmentData) const;

  /// The key of the rune word that grants it; blank for an ordinary affix.
  std::string RunewordGroup;
  /// Its family, which also names its texts: "Affixes/<AffixKey>_Name" and "_Desc".
  std::string AffixKey;
  /// Whether the detail views list it.
  bool ShowText = false;
  /// The ability that it gives.
  std::string AbilityKey;
  /// Who holds that ability, and who receives it: Equipment or EquipmentOwner.
  std::string AddAbilityTarget;
  std::string AbilityReceiver;
  /// False retires the row.
  bool Available = false;
  /// Unused.
  bool IsSkill = false;
  /// The stat that it changes.
  std::string StatTag;
  /// The CalculationType of that change; blank is Additive.
  std::string CalculationType;
  /// Follows the rolled value in texts.
  std::string Suffix;
  /// An AffixType.
  std::string AffixType;
  /// The values of a roll of 0 and of 100.
  int MinValue = 0;
  int MaxValue = 0;
  /// Whose stat it changes: Equipment or EquipmentOwner.
  std::string StatModifierTarget;
  /// The piece tier, from 0, at which it is rolled.
  int TierRequirement = 0;
  /// A list of the equipment tags that it fits. Blank fits all, but is never rolled as an explicit affix.
  std::string EquipmentTags;
  /// A list of the families that cannot join a piece that has this affix.
  std::string BlockedKeys;
  /// Higher lines are listed first.
  int SortPriority = 0;

 private:
  ParsedOnce<Symbol> statSymbol;
};

}  // namespace grimvale
