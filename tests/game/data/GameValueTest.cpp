/*
 * Checks the combat, reward and price formulas against worked figures. The fixture loads one
 * equipment row and owns a bare unit; the tests then set stats on that unit, or a level or affixes
 * on a piece, and call the formula. Random tier rises are counted over many draws instead of being
 * compared exactly.
 */
#include "game/data/formulas/GameValue.h"

#include "game/combat/stats/CombatUnit.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/DataFixture.h"

namespace grimvale {
namespace {

struct Formulas : DataFixture {
  Formulas() {
    Rows<TetrisEquipmentData>(
        R"j([{"ID": 1, "MinValue": 10, "MaxValue": 20, "EquipmentCooldown": 1000, "TertrisInfo": "(0,0);(0,-1);(0,-2)",
                                    "AttributeScaling": "Damage(Strength,50);Damage(Agility,x);Damage(Agility,25)"}])j");
  }
  CombatUnit unit;
};

TEST_F(Formulas, Damage) {
  const auto piece = Piece(1);
  const EquipmentData& data = *piece->GetData();
  piece->level = 0;
  EXPECT_THAT(GameValue::GetMinMaxDamage(data, *piece, unit), FieldsAre(10, 20));
  // Binary32 rounds 1.1 x 100 to 110; double lands above it and would give 111.
  EquipmentData hundred;
  hundred.MinValue = hundred.MaxValue = 100;
  EXPECT_THAT(GameValue::GetUltimateBaseDamage(hundred, unit, 1), FieldsAre(110, 110));

  piece->level = 5;
  for (const auto& [tag, value] : {std::pair{"WeaponDamage", 50},
                                   {"MaxDamage", 100},
                                   {"UltimateDamage", 25},
                                   {"CriticalDamage", 50},
                                   {"Strength", 2},
                                   {"Agility", 2}}) {
    unit.GetStatByTag(Symbol(tag)).SetBaseValue(value);
  }
  // The level gives 1.5 and WeaponDamage another 1.5, so 10 becomes 22.5, rounded up to 23.
  // MaxDamage doubles the upper end only: 20 x 1.5 x 1.5 x 2 = 90.
  EXPECT_THAT(GameValue::GetMinMaxDamage(data, *piece, unit), FieldsAre(23, 90));
  // Neither the piece's level nor WeaponDamage counts here: 10 x 2 for ultimate level 10, x 1.25
  // for UltimateDamage, is 25.
  EXPECT_THAT(GameValue::GetUltimateBaseDamage(data, unit, 10), FieldsAre(25, 50));
  EXPECT_EQ(GameValue::CriticalDamage(unit), 2.5f);
  // The attributes multiply each other, (1 + 2 x 0.5) x (1 + 2 x 0.25) = 3, where adding the
  // shares would give 2.5. The entry with x for a number contributes nothing.
  EXPECT_EQ(GameValue::GetAttributeScalingDamangeMultiplier(unit, data), 3.f);

  UniqueEquipmentData unique;
  unique.MinValue = 10;
  EXPECT_EQ(GameValue::GetEquipmentDefence(data, *piece, 20), 15);
  // Both calls see a MinValue of 10, the same piece and the same 20, so the doubled result comes
  // from the type of the data.
  EXPECT_EQ(GameValue::GetEquipmentDefence(unique, *piece, 20), 30);
}

TEST_F(Formulas, AnAffixGivesItsFlooredRollToItsTarget) {
  Rows<AffixData>(
      R"([{"Key": "A", "MinValue": 10, "MaxValue": 20, "StatTag": "Armor", "StatModifierTarget": "EquipmentOwner"}])");
  // A roll of 99 gives 10 + 10 x 0.99 = 19.9, floored to 19. A roll of 120 goes past MaxValue to
  // 22, so rolls are not capped at 100.
  for (const auto& [roll, value] : {std::pair{0, 10}, {50, 15}, {99, 19}, {100, 20}, {120, 22}}) {
    CombatUnit piece;
    const AffixSave save{"A", roll};
    const auto modifier = AffixData::EquipStatModifer(*FindRow<AffixData>("A"), piece, unit, &save);
    EXPECT_EQ(unit.Final(StringConst::Armor), value);
    EXPECT_EQ(piece.Final(StringConst::Armor), 0);
    // The unit is shared by all rounds; without the removal the second round would find 10 + 15 =
    // 25.
    modifier->RemoveFromCombatUnit();
  }
}

TEST_F(Formulas, CooldownsUseTheUnflooredRoll) {
  Rows<AffixData>(
      R"([{"Key": "Quick", "AffixKey": "AttackSpeed", "MaxValue": 25}, {"Key": "Stuck", "AffixKey": "AttackSpeed", "MinValue": -150}])");
  const auto weapon = Piece(1);
  EXPECT_FLOAT_EQ(GameValue::GetCombinedEquipmentCooldown({weapon.get(), weapon.get()}), 1 / 1.4f);
  weapon->SavedAffixes = {{"Gone", 50}, {"Quick", 50}};
  // Half of 25 is 12.5 percent; flooring it first would give 1 / 1.12. The affix without a row,
  // Gone, adds nothing.
  EXPECT_FLOAT_EQ(GameValue::GetEquipmentCooldown(*weapon), 1 / 1.125f);
  weapon->SavedAffixes = {{"Stuck", 0}};
  // A speed of 1 - 1.5 would be negative, so the cooldown stops at 100 instead of changing sign.
  EXPECT_FLOAT_EQ(GameValue::GetEquipmentCooldown(*weapon), 100);
}

TEST_F(Formulas, Durations) {
  unit.AddStat(StringConst::FreezeDuration, 250);
  for (const auto& [cell, seconds] :
       {std::pair{"", 0.f}, {"1500", 1.5f}, {"1500; FreezeDuration", 2.f}, {"x;FreezeDuration", 0.f}, {"1;2;3", 0.f}}) {
    // The unit stands on both sides, so its 250 counts twice: 1500 + 250 + 250 = 2000 ms. A cell
    // with a bad number or three parts gives 0, even when it names a stat.
    EXPECT_EQ(GameValue::GetDuration(&unit, &unit, cell), seconds) << cell;
  }
  EXPECT_EQ(GameValue::GetDuration(nullptr, nullptr, "1500;FreezeDuration"), 1.5f);
}

TEST_F(Formulas, ExperienceCurve) {
  // Levels 2 to 20 cost 110 each, less 10. Beyond 20 each adds 459.9, floored: level 21 needs 2190
  // + 459.9, so 2649. Growth stops at level 100, hence 2190 + 80 x 459.9 = 38982 for 101.
  for (const auto& [level, need] :
       {std::pair{0, 100}, {2, 210}, {10, 1090}, {20, 2190}, {21, 2649}, {22, 3109}, {50, 15987}, {101, 38982}}) {
    EXPECT_EQ(GameValue::GetLevelUpExperienceNeed(level), need) << level;
  }
}

TEST_F(Formulas, DropTiers) {
  for (const auto& [tier, act, percent] : {std::tuple{0, 2, 0}, {0, 99, 5}, {1, 0, 10}, {1, 3, 75}, {1, 99, 0}, {2, 3, 0}}) {
    int raised = 0;
    for (int i = 0; i < 10000; i++) raised += GameValue::GetTetrisEquipmentTierViaDrop(tier, act);
    // A raised drop adds 1, so 75 percent means about 7500 of 10,000. The margin of 150 is roughly
    // 3.5 standard deviations there; at 0 percent not one rise is allowed.
    EXPECT_NEAR(raised, percent * 100, percent ? 150 : 0) << tier << " " << act;
  }
}

TEST_F(Formulas, Prices) {
  const auto piece = Piece(1, 1, 2);
  // The colour marks a price the wallet can't meet, and goes once the gold is added below. Selling
  // returns a fifth, 6750 / 5 = 1350.
  EXPECT_THAT(GameValue::GetShopEquipmentPrice(*piece), FieldsAre(6750, "<sprite name=\"Gold\"><color=#B43D3D>6.8k</color>"));
  Wallet(CurrencyType::Gold)->ChangeAmount(6750);
  EXPECT_EQ(GameValue::GetShopEquipmentPrice(*piece).label, "<sprite name=\"Gold\">6.8k");
  EXPECT_EQ(GameValue::GetSellEquipmentPrice(*piece), 1350);
}

}  // namespace
}  // namespace grimvale
