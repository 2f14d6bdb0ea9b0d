/*
 * Covers symbols, stats, the unit that holds the stats and the modifiers attached to them, without
 * a scene. A modifier changes the final value of a stat and leaves its base alone, and it can be
 * updated, moved to another unit or outlive the one it was on.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/combat/stats/StatModifier.h"

namespace grimvale {
namespace {

using enum CalculationType;
constexpr Symbol kArmor = StringConst::Armor;

TEST(Symbol, ATextGivesTheSameSymbolAsItsConstant) {
  EXPECT_EQ(Symbol("Hero_ShieldHero"), StringConst::Hero_ShieldHero);
  // A constant's name and its text may differ, and the text is what counts for lookups.
  EXPECT_EQ(StringConst::IgnitedEnemy.Text(), "IgniteEnemyCount");
  EXPECT_NE(Symbol("armor"), kArmor);
  EXPECT_EQ(Symbol("Unheard of"), Symbol("Unheard of"));
}

TEST(Stat, CombinesItsModifiersInBinary32) {
  // In the first case 100 + 20 = 120, 150 percent of that is 180, and 10 percent more gives 198.
  // Percentages compound, so two tens make 121, not 120. 7.7 comes out as 8, and a result may be
  // negative.
  const struct {
    int base;
    std::vector<std::pair<int, CalculationType>> modifiers;
    int expected;
  } cases[] = {
      {100, {{20, Additive}, {150, Multiply}, {10, PercentIncrease}}, 198},
      {7, {{10, PercentIncrease}}, 8},
      {100, {{10, PercentIncrease}, {10, PercentIncrease}}, 121},
      {100, {{50, Multiply}, {50, Multiply}}, 25},
      {50, {{-60, Additive}}, -10},
  };
  for (const auto& [base, modifiers, expected] : cases) {
    CombatUnit unit;
    unit.AddStat(kArmor, base);
    for (const auto& [value, type] : modifiers) StatModifier::CreateOn(unit, kArmor, value, type);
    EXPECT_EQ(unit.Final(kArmor), expected);
  }
}

TEST(Stat, BoundsItsBaseWithoutOverflowing) {
  EXPECT_EQ(Stat(kArmor, 90).AddToBaseValue(INT_MAX, 100, 0).GetBaseValue(), 100);
  EXPECT_EQ(Stat(kArmor, 90).AddToBaseValue(-200, INT_MAX, INT_MIN).GetBaseValue(), -110);
  // With the bounds crossed, the lower one wins: 95 becomes 20, not 10.
  EXPECT_EQ(Stat(kArmor, 90).AddToBaseValue(5, 10, 20).GetBaseValue(), 20);
}

TEST(CombatUnit, AStatAddedTwiceKeepsItsBase) {
  engine::LogCapture log;
  CombatUnit unit;
  unit.AddStat(kArmor, 9);
  EXPECT_EQ(unit.AddStat(kArmor, 5).GetBaseValue(), 9);
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_THROW(unit.GetValue(StringConst::Mana), std::out_of_range);
}

TEST(StatModifier, UpdatesInPlaceMovesAndOutlivesItsTable) {
  CombatUnit first;
  std::vector<int> heard;
  first.AddStat(kArmor, 10).OnValueChanged.Subscribe([&] { heard.push_back(first.Final(kArmor)); });

  const auto modifier = StatModifier::CreateOn(first, kArmor, 5);
  modifier->AttachToCombatUnit(&first, kArmor, 7, Additive);
  // Going from 15 straight to 17 shows an update in place. Removing and adding again would let
  // listeners hear 10 in between.
  EXPECT_EQ(heard, (std::vector{10, 15, 17}));
  modifier->AttachToCombatUnit(&first, kArmor, 200, Multiply);
  EXPECT_EQ(first.Final(kArmor), 20);

  auto second = std::make_unique<CombatUnit>();
  modifier->AttachToCombatUnit(second.get(), kArmor, 3, Additive);
  EXPECT_EQ(first.Final(kArmor), 10);
  // The second unit was never given this stat, so the modifier stands on a base of 0.
  EXPECT_EQ(second->Final(kArmor), 3);
  second.reset();
  // The unit is already destroyed here, so the removal must not reach into it.
  modifier->RemoveFromCombatUnit();
  EXPECT_FALSE(modifier->IsAttached());
}

}  // namespace
}  // namespace grimvale
