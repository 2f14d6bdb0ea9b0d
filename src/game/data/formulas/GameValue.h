#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/stats/CalculationType.h"

namespace grimvale {

class CombatUnit;
class EquipmentSaveData;
class TetrisEquipmentSaveData;
struct EquipmentData;
struct SkillData;

/// The formulas that the whole game shares.
struct GameValue {
  struct DamageRange {
    int min = 0, max = 0;

    bool operator==(const DamageRange&) const = default;
  };
  struct ShopPrice {
    int price = 0;
    /// Rich text, red when the player cannot pay.
    std::string label;
  };

  /// The rarity of the grid pieces that drop only as legendaries.
  static constexpr int UniqueRarity = 3;
  static constexpr int MaxTetrisEquipmentTier = 7;
  static constexpr int SimplicityManaDivision = 25;
  static constexpr const char* STRINGKEY_SimplicityManaDivision = "SimplicityManaDivision";

  /// An empty text is Additive. Throws a DataError for any other that is not exactly a member's name.
  static CalculationType GetCalculationType(std::string_view text);

  // `equipment` is the piece's own stat table.
  static DamageRange GetMinMaxDamage(const EquipmentData& data, const EquipmentSaveData& save, CombatUnit& equipment);
  static DamageRange GetUltimateBaseDamage(const EquipmentData& data, CombatUnit& equipment, int heroLevel);
  /// In percent of the weapon's damage.
  static DamageRange GetSkillBaseDamage(const SkillData& skill);
  /// What a critical hit multiplies the damage by.
  static float CriticalDamage(CombatUnit& unit);
  static float GetAttributeScalingDamangeMultiplier(CombatUnit& unit, const EquipmentData& data);

  /// A unique item grows with its wearer's level, a grid piece with its own.
  static int GetEquipmentDefence(const EquipmentData& data, const EquipmentSaveData& save, int heroLevel);
  static int GetEquipmentHealthBoost(const EquipmentData& data, const EquipmentSaveData& save, int heroLevel) {
    return GetEquipmentDefence(data, save, heroLevel);
  }
  /// In thousandths.
  static int GetDivineProtectionChance(int level) { return level; }
  static bool CheckAttributeRequirement(CombatUnit& unit, std::string_view attribute, int requirement);

  /// A grid weapon's seconds between attacks, shortened by its attack speed affixes; 0 when its row is gone.
  static float GetEquipmentCooldown(const EquipmentSaveData& save);
  /// The seconds between the attacks of weapons that take turns.
  static float GetCombinedEquipmentCooldown(const std::vector<const EquipmentSaveData*>& weapons);
  /// Reads "milliseconds" or "milliseconds;StatTag" as seconds. The stat is added from both tables, where they exist.
  static float GetDuration(CombatUnit* abilityOwner, CombatUnit* itsOwner, std::string_view durationEntry);

  /// For the player's level, not a hero's.
  static int GetLevelUpExperienceNeed(int level);
  /// Rolls the tier, 0 or 1, of a piece that drops or is offered.
  static int GetTetrisEquipmentTierViaDrop(int currentTier, int currentAct);
  /// The price is 0 when the piece's row is gone.
  static ShopPrice GetShopEquipmentPrice(const TetrisEquipmentSaveData& save);
  static int GetSellEquipmentPrice(const TetrisEquipmentSaveData& save);
};

}  // namespace grimvale
