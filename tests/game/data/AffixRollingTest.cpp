/*
 * Rolls, rerolls and upgrades the affixes of equipment and checks after the steps that the result
 * still obeys the rules of the tables. The long test takes many random pieces up to the highest
 * tier, with helpers that assert on the piece after each change. The shorter ones replace the
 * tables or write the saved affixes by hand to reach edge cases.
 */
#include <set>

#include "game/data/DataFixture.h"

namespace grimvale {
namespace {

using AffixRolling = DataFixture;

// The assertions leave just this function when they fail, not the test that called it, which is
// why the long loop below also looks at HasFailure.
void ExpectSound(TetrisEquipmentSaveData& piece) {
  std::set<std::string> keys, families, stats;
  for (const AffixSave& saved : piece.SavedAffixes) {
    const AffixData& row = *FindRow<AffixData>(saved.Key);
    // An insert reports false for a value already in the set, so a repeated row, family or stat
    // fails here.
    ASSERT_TRUE(keys.insert(row.Key).second && families.insert(row.AffixKey).second && stats.insert(row.StatTag).second)
        << row.Key;
    ASSERT_TRUE(row.RunewordGroup.empty() && row.TierRequirement == piece.tier) << row.Key;
    ASSERT_TRUE(saved.rolledValue >= 1 && saved.rolledValue <= 100);
  }
  // A second pass, because an affix may block a family that comes later in the list, so the set of
  // families has to be complete first.
  for (const std::string& key : keys) {
    for (const std::string& blocked : FindRow<AffixData>(key)->GetBlockedKeys()) ASSERT_FALSE(families.contains(blocked)) << key;
  }
  constexpr int byRarity[] = {0, 1, 3, 3};
  // Rarity sets the base count and every two tiers add one: rarity 1 at tier 5 gives 1 + 2 = 3,
  // and rarity 2 at tier 7 gives 3 + 3 = 6. The rarity must lie between 0 and 3 to index the
  // array.
  ASSERT_EQ(std::ssize(piece.GetExplicitAffixes()), std::min(6, byRarity[piece.rarity] + piece.tier / 2));
  ASSERT_EQ(piece.EquipmentBalancedUpdated(piece.GetData()).reason, "");
}

void RerollEach(TetrisEquipmentSaveData& piece) {
  // The pointers are collected once and used across several rolls, so a roll has to change the
  // affix in place and leave the others where they are.
  for (AffixSave* affix : piece.GetExplicitAffixes()) {
    const std::string before = affix->Key;
    ASSERT_TRUE(piece.RollNewExplicitAffix(piece.GetData(), affix));
    ASSERT_NE(affix->Key, before);
    ExpectSound(piece);
  }
}

void TierUpKeepingRolls(TetrisEquipmentSaveData& piece) {
  piece.SavedAffixes.back().isLocked = true;
  // Copied after the lock is set, so the comparison also proves that the lock survives. The loop
  // covers the old affixes alone, as a higher tier can add new ones at the end.
  const std::vector<AffixSave> before = piece.SavedAffixes;
  piece.TierUp();
  for (size_t i = 0; i < before.size(); i++) {
    AffixSave expected = before[i];
    // The family stays and the number follows the new tier, so Keen_0 is expected as Keen_1 when
    // the piece reaches tier 1.
    expected.Key = fmt::format("{}_{}", FindRow<AffixData>(expected.Key)->AffixKey, piece.tier);
    ASSERT_EQ(piece.SavedAffixes[i], expected);
  }
}

TEST_F(AffixRolling, PiecesOfTheShippedAffixesStaySoundThroughEveryEnchantment) {
  // Added beside the shipped rows as bait: it fits melee and armour pieces but belongs to a
  // runeword, so a roll that picks it fails in ExpectSound.
  Tables().AddRows<AffixData>(
      R"([{"Key": "Word", "AffixKey": "Word", "Available": true, "RunewordGroup": "W", "EquipmentTags": "Melee;Armor"}])");
  Rows<TetrisEquipmentData>(R"([
    {"ID": 0, "Available": true, "EquipmentTags": "Melee", "ImplicitAffixes": "Keen"},
    {"ID": 1, "Available": true, "EquipmentTags": "Ranged", "ImplicitAffixes": "Piercing"},
    {"ID": 2, "Available": true, "EquipmentTags": "Magic", "ImplicitAffixes": "Arcane;Focused"},
    {"ID": 3, "Available": true, "EquipmentTags": "Armor", "ImplicitAffixes": "Sturdy"},
    {"ID": 4, "Available": true, "EquipmentTags": "Shield", "ImplicitAffixes": "Guarding;Plated"},
    {"ID": 5, "Available": true, "EquipmentTags": "Trinket", "ImplicitAffixes": "Lucky"}])");
  // 96 rounds take each pair of row and rarity four times. Round 25, for example, is row 25 % 6 =
  // 1 with rarity 25 / 6 % 4 = 0.
  for (int round = 0; round < 6 * 4 * 4 && !HasFailure(); round++) {
    const auto piece = Piece(round % 6, round / 6 % 4);
    piece->SetNewEquipmentAffixes();
    for (; piece->CanTierUp(); TierUpKeepingRolls(*piece)) {
      ExpectSound(*piece);
      if (piece->rarity < 2 && engine::Rng().Value() < 0.3f) piece->ConvertToRarity(piece->rarity + 1);
      RerollEach(*piece);
    }
    // The loop ends on reaching the top tier without running its body there, so that tier is
    // rerolled here.
    RerollEach(*piece);
    EXPECT_EQ(piece->tier, 7);
  }
}

TEST_F(AffixRolling, WithNoRowLowEnoughANewImplicitGoesHighAndARekeyedOneLow) {
  Rows<TetrisEquipmentData>(R"([{"ID": 0, "Available": true, "ImplicitAffixes": "Late"}])");
  Rows<AffixData>(R"([{"Key": "Two", "AffixKey": "Late", "Available": true, "TierRequirement": 2},
                      {"Key": "Four", "AffixKey": "Late", "Available": true, "TierRequirement": 4}])");
  // The second argument is the rarity, so the piece starts at tier 0, below both rows. Its new
  // implicit affix takes the higher row, and at tier 1, still below both, it changes to the lower
  // one.
  const auto piece = Piece(0, 3);
  piece->SetNewEquipmentAffixes();
  ASSERT_EQ(piece->SavedAffixes.size(), 1u);
  EXPECT_EQ(piece->SavedAffixes[0].Key, "Four");
  EXPECT_FALSE(piece->EquipmentBalancedUpdated(piece->GetData()).changed);
  piece->TierUp();
  EXPECT_EQ(piece->SavedAffixes[0].Key, "Two");
  EXPECT_FALSE(piece->RollNewExplicitAffix(piece->GetData(), &piece->SavedAffixes[0]));
}

TEST_F(AffixRolling, WhatCanBeEnchanted) {
  const auto piece = Piece(0, 2);
  // Describes the enchantments open to a set of explicit affixes as letters. The implicit affix is
  // always present and earns none by itself, as the empty case shows.
  const auto can = [&](std::vector<std::pair<int, bool>> rollsAndLocks) {
    piece->SavedAffixes = {{"", 1, false, AffixSaveType::Implicit}};
    for (const auto& [roll, locked] : rollsAndLocks) piece->SavedAffixes.push_back({"", roll, locked, AffixSaveType::Explicit});
    return fmt::format("{}{}{}", piece->CanRandomize() ? "R" : "", piece->CanLock() ? "L" : "", piece->CanImprove() ? "I" : "");
  };
  EXPECT_EQ(can({}), "");
  // A roll of 101 can be locked but no longer rerolled or improved, whereas 100 still allows all
  // three.
  EXPECT_EQ(can({{101, false}}), "L");
  EXPECT_EQ(can({{50, true}}), "I");
  EXPECT_EQ(can({{50, true}, {101, true}}), "LI");
  EXPECT_EQ(can({{100, false}}), "RLI");

  Wallet(CurrencyType::Enchant_ConvertToRare)->ChangeAmount(1);
  // The piece still holds the unlocked 100 from the last case. Having a currency is not enough:
  // the one for conversion opens nothing on this piece of rarity 2, while the one for improving
  // does.
  EXPECT_FALSE(piece->HasPerformableEnchantAction());
  Wallet(CurrencyType::Enchant_ImproveAnAffix)->ChangeAmount(1);
  EXPECT_TRUE(piece->HasPerformableEnchantAction());
  piece->OverEnchantCount = 10;
  EXPECT_FALSE(piece->HasPerformableEnchantAction());
}

}  // namespace
}  // namespace grimvale
