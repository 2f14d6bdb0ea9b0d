/*
 * Checks how saved equipment copes with changed tables, missing rows and missing heroes, and how
 * equipping and salvaging move items and currency. The fixture keeps a small set of rows that fit
 * together, and a test can rewrite any cell of them while its saved items stay as they were. Items
 * are created through the shared data helpers, then changed by their own methods, and the results
 * are read from the item, the hero and the wallets.
 */
#include "game/data/DataFixture.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/tables/RuneData.h"
#include "game/data/tables/RunewordData.h"

namespace grimvale {
namespace {

/// Tables that fit a stored piece and an enchanted unique, until a test changes a cell.
struct EquipmentSaves : DataFixture {
  EquipmentSaves() { Change("", ""); }

  // Replaces every occurrence of a piece of text in all four tables. The rows are built again from
  // the same templates on each call, so edits do not add up, and an empty search text restores the
  // original rows.
  void Change(const std::string& what, const std::string& with) {
    const auto edited = [&](std::string_view rows) {
      return what.empty() ? std::string(rows) : engine::ReplaceAll(rows, what, with);
    };
    // The space after the semicolon is deliberate test data: the unedited case expects this piece
    // to match the tag Blade.
    Rows<TetrisEquipmentData>(
        edited(R"([{"ID": 1, "Available": true, "EquipmentTags": "Axe; Blade", "StrengthRequirement": 6}])"));
    Rows<UniqueEquipmentData>(edited(R"([{"ID": 2, "Key": "Fang", "Available": true, "EquipmentTags": "Blade"}])"));
    Rows<RunewordData>(edited(R"([{"Key": "Oath", "Runewords": "3;1;3", "Tier": 2, "EquipmentTags": "Blade;Wand"}])"));
    // Might has equal limits, so it grants 5 whatever its roll. Vow names Oath as its group, which
    // ties it to the runeword above.
    Rows<AffixData>(edited(R"([
      {"Key": "Might", "Available": true, "EquipmentTags": "Blade;Bow", "TierRequirement": 0, "StatTag": "Strength",
       "StatModifierTarget": "EquipmentOwner", "MinValue": 5, "MaxValue": 5},
      {"Key": "Vow", "Available": true, "RunewordGroup": "Oath"}])"));
  }

  template <class Save>
  std::shared_ptr<Save> Mighty(std::shared_ptr<Save> save) {
    // Changes the given save and returns the same pointer, so it can wrap the call that creates an
    // item.
    save->SavedAffixes.push_back({"Might", 1, false, AffixSaveType::Explicit});
    return save;
  }
};

TEST_F(EquipmentSaves, EachChangeOfTheTablesGivesItsReason) {
  const auto piece = Mighty(Piece(1));
  const auto unique = Mighty(Unique(2));
  // Enchanted while the tables are unedited, so the save holds runes and affixes that the later
  // edits contradict.
  unique->RollRunewordAffix(*FindRow<RunewordData>("Oath"));
  // Replacements are textual: the third case turns ID 1 into 91 and ID 2 into 92, so neither item
  // finds its row. Rune lists match by length and by which runes occur, so 1;1;3 passes for 3;1;3,
  // while 3;1 is too short and 3;3;3 lacks the 1. Tags respect case, and a unique ignores the tier
  // requirement.
  const struct {
    std::string what, with, pieceReason, uniqueReason;
  } cases[] = {
      {"", "", "", ""},
      {"3;1;3", "1;1;3", "", ""},
      {R"("ID": )", R"("ID": 9)", "Tetris Equipment Data Not Longer Exist.", "( 2 )Unique Equipment Data Not Longer Exists."},
      {"true", "false", "Tetris Equipment Data Not Available", "( Fang )Unique Equipment Data Not Longer Available."},
      {"Might", "Gone", "Data Not Longer Exist.", "Data Not Longer Exist."},
      {R"(Might", "Available": true)", R"(Might")", "Data Not Available.", "Data Not Available."},
      {R"(Requirement": 0)", R"(Requirement": 1)", "Tier Requirement Not Match.", ""},
      {"Blade;Bow", "blade", "EquipmentTag Not Longer Match.", "EquipmentTag Not Longer Match."},
      {"Oath", "Gone", "", "( Oath )Runeword Data Not Longer Exists."},
      {R"(Vow", "Available": true)", R"(Vow")", "", "Runeword Affix Count Mismatch. Runeword has been balance updated."},
      {"3;1;3", "3;1", "", "Runes-Need not longer match."},
      {"3;1;3", "3;3;3", "", "Runes-Need not longer match."},
      {"Vow", "Pledge", "", "Runeword Affix Data Mismatch."},
      {"Blade;Wand", "Wand", "", "Runeword EquipmentTag Not Longer Match."},
  };
  for (const auto& [what, with, pieceReason, uniqueReason] : cases) {
    Change(what, with);
    // The flag must agree with the text: an item counts as changed exactly when a reason is given.
    EXPECT_THAT(piece->EquipmentBalancedUpdated(piece->GetData()), FieldsAre(!pieceReason.empty(), pieceReason)) << what;
    EXPECT_THAT(unique->EquipmentBalancedUpdated(unique->GetData()), FieldsAre(!uniqueReason.empty(), uniqueReason)) << what;
  }
}

TEST_F(EquipmentSaves, APieceWhoseRowAndHeroAreGoneLoadsAndCanBeUsed) {
  Piece(404, 3)->equipmentPosition = EquipmentPosition::Equipped;
  All<TetrisEquipmentSaveData>()[0]->AddEnchantPotential(1501);
  Unique(404);
  // After the reload the items are fetched again, since the checks are about what was read back
  // from the save.
  Reopen();
  const auto piece = All<TetrisEquipmentSaveData>().at(0);
  const auto unique = All<UniqueEquipmentSaveData>().at(0);
  EXPECT_FALSE(piece->GetSpriteIcon() || unique->GetSpriteIcon());
  EXPECT_EQ(GameValue::GetSellEquipmentPrice(*piece), 0);
  EXPECT_EQ(GameValue::GetEquipmentCooldown(*piece), 0);
  EXPECT_TRUE(piece->IsOverEnchanting());
  EXPECT_EQ(RuneSaveData::Make(404)->GetItemName(), "");
  piece->TierUp();

  // Capturing starts here, so the two expected errors come from the three calls below, which name
  // a hero that does not exist.
  engine::LogCapture log;
  piece->SetToUnEquip(3);
  piece->EquipToGrid(0, 0, 3);
  unique->SetToEquip(EquipmentPosition::Head, 3);
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(piece->equipmentPosition, EquipmentPosition::Bag);
  EXPECT_EQ(unique->equipmentPosition, EquipmentPosition::Bag);
}

TEST_F(EquipmentSaves, PiecesOfOneRowNameTheirOwnWearersUntilSalvaged) {
  const auto hero = HeroSaveData::FindOrStore(0);
  HeroSaveData::FindOrStore(2);
  const auto first = Piece(1), salvaged = Piece(1), last = Piece(1), others = Piece(1);
  // All three go to the same cell, yet none pushes another out: first and last are still worn at
  // the end.
  for (const auto& piece : {first, salvaged, last}) piece->EquipToGrid(0, 0, 0);
  others->EquipToGrid(0, 0, 2);
  salvaged->Salvage();
  // The hero lists his pieces in the order they were equipped, and salvaging the middle one
  // removes both the piece and its key.
  EXPECT_THAT(hero->GetEquippedTetrisEquipments(), ElementsAre(first, last));
  EXPECT_THAT(hero->EquippedEquipmentKeys, ElementsAre(first->KEY, last->KEY));
  EXPECT_EQ(last->GetEquippedHeroID(), 0);
  EXPECT_EQ(others->GetEquippedHeroID(), 2);
  // A piece that nobody wears reports -1, because 0 is a real hero.
  EXPECT_EQ(salvaged->GetEquippedHeroID(), -1);
}

TEST_F(EquipmentSaves, ASecondUniqueInASlotSendsTheFirstToTheBag) {
  const auto hero = HeroSaveData::FindOrStore(0);
  const auto first = Unique(2), hat = Unique(2), second = Unique(2);
  first->SetToEquip(EquipmentPosition::MainHand, 0);
  hat->SetToEquip(EquipmentPosition::Head, 0);
  second->SetToEquip(EquipmentPosition::MainHand, 0);
  EXPECT_EQ(first->equipmentPosition, EquipmentPosition::Bag);
  // The slot decides, not the row: the hat comes from the same row as the other two and stays on.
  EXPECT_THAT(hero->GetEquippedUniques(), ElementsAre(hat, second));
}

TEST_F(EquipmentSaves, APiecesOwnAffixesDoNotCountTowardItsRequirement) {
  HeroSaveData::FindOrStore(0)->LevelUpStat("Strength", 1);
  const auto piece = Mighty(Piece(1));
  piece->EquipToGrid(0, 0, 0);
  // The piece needs 6 strength and the level gives 1. Its own 5 from Might are left out, so it
  // falls short, although the same 5 count when another piece is checked below.
  EXPECT_FALSE(piece->GetData()->AttributeRequirementCheck(0, piece.get()));
  EXPECT_TRUE(piece->GetData()->AttributeRequirementCheck(0, Piece(1).get()));
  Mighty(Unique(2))->SetToEquip(EquipmentPosition::Head, 0);
  // The unique on his head adds another 5, so 1 + 5 meets the requirement without the piece's own
  // share.
  EXPECT_TRUE(piece->GetData()->AttributeRequirementCheck(0, piece.get()));
}

TEST_F(EquipmentSaves, SocketsCostMaterialAndSalvageRefundsTheRuneWord) {
  const auto unique = Unique(2);
  Wallet(CurrencyType::WeaponMaterial)->ChangeAmount(2000);
  // One socket for each of the three runes in 3;1;3.
  for (int i = 0; i < 3; i++) unique->AddSocket();
  unique->RollRunewordAffix(*FindRow<RunewordData>("Oath"));
  unique->Salvage();
  // The three sockets cost 1600 together, and salvaging gives 300 of the material back.
  EXPECT_EQ(Wallet(CurrencyType::WeaponMaterial)->amount, 2000 - 1600 + 300);
  EXPECT_EQ(Wallet(CurrencyType::Gold)->amount, 1500);
  EXPECT_TRUE(UniqueEquipmentSaveData::UniqueNotFound(2));

  const RuneData& fourth = *FindRow<RuneData>(4);
  // Rune 4 is made from three of rune 3. The salvaged runeword gave back two, so one more makes
  // the merge possible and the merge uses up all three.
  EXPECT_FALSE(fourth.CanMerge());
  RuneSaveData::Find(3)->ChangeAmount(1);
  ASSERT_TRUE(fourth.CanMerge());
  fourth.Merge();
  EXPECT_EQ(RuneSaveData::Find(3)->amount, 0);
  EXPECT_EQ(RuneSaveData::Find(4)->amount, 1);
}

}  // namespace
}  // namespace grimvale
