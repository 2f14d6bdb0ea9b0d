/*
 * Checks how table rows turn the text of their cells into values. Rows are built in place or
 * supplied as JSON, except in the first test, which reads the shipped tables. The parsers differ
 * in how they treat bad input: some drop the malformed entry and go on, others throw DataError,
 * and the cells below mix good and bad entries to pin down which does what.
 */
#include "game/data/DataFixture.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/DropItemsData.h"
#include "game/data/tables/EnemyGroupData.h"
#include "game/data/tables/GetItemsData.h"
#include "game/data/tables/RunewordData.h"

namespace grimvale {
namespace {

using TableRows = DataFixture;

TEST_F(TableRows, EveryShippedTableLoadsAndHasNoStrayColumn) {
  // The fixed count keeps the loop below from passing over a list that lost a table; it has to be
  // raised when a table is added.
  EXPECT_EQ(Tables().Tables().size(), 23u);
  for (const auto& table : Tables().Tables()) EXPECT_THAT(table->UnknownCells(), testing::IsEmpty());
}

TEST_F(TableRows, CombatCells) {
  AbilityData ability;
  // A trigger text that matches no name yields None and not an error, whereas the lower-case
  // "heavy" further down still finds Heavy.
  ability.Trigger = "ondodged";
  ability.EndTrigger = "OnStartMoving";
  EXPECT_EQ(ability.GetStartTrigger(), Trigger::None);
  EXPECT_EQ(ability.GetEndTrigger(), Trigger::OnStartMoving);
  EXPECT_TRUE(AbilityData::GetConditionValue("!").negated);
  // The exclamation mark negates only as the very first character. With a space before it the
  // whole text is kept as the value, untrimmed.
  EXPECT_EQ(AbilityData::GetConditionValue(" !A").value, " !A");

  AttackData attack;
  // Tags are split at commas and semicolons and empty parts are dropped. HasTag ignores case and
  // outer spaces but compares whole tags, so "Fir" does not find "Fire".
  attack.Tags = "Skill, Fire;;Ultimate";
  attack.Haptic = "heavy";
  EXPECT_TRUE(attack.HasTag(" skill ") && attack.HasTag("Fire") && attack.HasTag("Ultimate"));
  EXPECT_FALSE(attack.HasTag("") || attack.HasTag("Fir"));
  EXPECT_EQ(attack.GetHapticType(), HapticType::Heavy);
}

TEST_F(TableRows, AttributeCellsDivideLastAndSkipWhatIsMalformed) {
  // The factor 7 is applied before the divisor: -10 * 7 / 3 = -23, cut toward zero, while dividing
  // first would give -21. A divisor of 0 is ignored, an empty type means Additive, and the missing
  // last bracket does no harm. "Bad(7)" has too few parts and is skipped.
  const auto gains = ParseAttributeGains("Armor(5,PercentIncrease);Bad(7);MaxMana(2,,0);Health(-10,Multiply,3", 7);
  EXPECT_THAT(gains, ElementsAre(FieldsAre(Symbol("Armor"), 35, CalculationType::PercentIncrease),
                                 FieldsAre(Symbol("MaxMana"), 14, CalculationType::Additive),
                                 FieldsAre(Symbol("Health"), -23, CalculationType::Multiply)));
  // An unknown calculation type is not skipped like a malformed entry but throws; the spelling has
  // to match in case.
  EXPECT_THROW(ParseAttributeGains("Armor(5,additive)", 1), engine::DataError);
}

TEST_F(TableRows, EquipmentCells) {
  TetrisEquipmentData piece;
  piece.TertrisInfo = "(0,0);;(2, -3);";
  // Duplicates are found regardless of case and spaces, and the first spelling is the one kept.
  piece.ImplicitAffixes = "Fire; fire ;Ice";
  EXPECT_THAT(piece.GetCoordinateDatas(), ElementsAre(CooridnateData{0, 0}, CooridnateData{2, -3}));
  EXPECT_THAT(piece.GetImplicitKeys(), ElementsAre("Fire", "Ice"));
  piece.TertrisInfo = "(0)";
  EXPECT_THROW(piece.GetCoordinateDatas(), engine::DataError);

  RunewordData word;
  word.Runewords = "3;x";
  EXPECT_THROW(word.GetRunewordIDs(), engine::DataError);
}

TEST_F(TableRows, RewardLists) {
  // Item names match in any case and an unreadable amount counts as 0, so "gems(abc)" still gives
  // an entry. Entries without brackets, with an unknown name or with None are dropped.
  EXPECT_THAT(GetItemsData::FetchGetItemList("Gold(500); gems(abc);Gold 500;Nothing(3);None(1)"),
              ElementsAre(GetItem{ItemType::Gold, 500}, GetItem{ItemType::Gems, 0}));
  EXPECT_EQ(static_cast<int>(ItemType::SmithingStone), 56);
}

TEST_F(TableRows, DropsGoByPositiveWeights) {
  DropItemsData drops;
  // A negative weight counts as no weight, and with no positive weight left the result falls back
  // to CommonEquipment.
  drops.PotionChance = -5;
  EXPECT_EQ(drops.GetDropChance(), ItemType::CommonEquipment);
  drops.GoldChance = 1;
  drops.RuneChance = 3;
  std::map<ItemType, int> counts;
  for (int i = 0; i < 4000; i++) counts[drops.GetDropChance()]++;
  EXPECT_EQ(counts.size(), 2u);
  // Weights 1 and 3 give Gold a quarter of 4000 draws, about 1000. The standard deviation is
  // roughly 27, so a margin of 120 leaves chance failures very unlikely.
  EXPECT_NEAR(counts[ItemType::Gold], 1000, 120);
}

TEST_F(TableRows, AnEnemyMixSkipsWhatItCannotRead) {
  Rows<CharacterData>(
      R"([{"Key": "Rat", "PrefabPath": "Enemy_Skeleton"}, {"Key": "Bodiless"}, {"Key": "Knob", "PrefabPath": "Button"}])");
  engine::LogCapture log;
  EXPECT_THAT(EnemyGroupData::GetSpawnDatas("(2);Boss2;Rat(x);Ghost(1);Bodiless(1);Knob(1);;Rat (1.5)"),
              ElementsAre(FieldsAre(FindRow<CharacterData>("Rat"), 1.5f)));
  // The last warning belongs to Knob, so neither the empty entry nor "Rat (1.5)" after it causes
  // one; the space before the bracket is accepted.
  ASSERT_EQ(log.warnings.size(), 5u);
  EXPECT_EQ(log.warnings.back(), "Enemy with name Knob not found in entry: Knob(1)");
  EXPECT_THAT(log.errors, ElementsAre("GhostIs Not Found in CharacterData Sheet."));
}

TEST_F(TableRows, APathIsWalkedBackAndSurvivesALoop) {
  Rows<AreaData>(R"([{"Key": "A"}, {"Key": "B", "PreviousAreaData": "A"}, {"Key": "C", "PreviousAreaData": "B"},
                     {"Key": "Loop", "PreviousAreaData": "Loop"}])");
  engine::LogCapture log;
  // The links point backwards, so the walk goes C, B, A from the destination and the result is
  // turned round to run from the start.
  EXPECT_THAT(AreaData::GetAreaGPSPath("A", "C"),
              FieldsAre(false, ElementsAre(FindRow<AreaData>("A"), FindRow<AreaData>("B"), FindRow<AreaData>("C"))));
  // Going back from B leads to A and ends without meeting C, so the path is marked incomplete.
  EXPECT_TRUE(AreaData::GetAreaGPSPath("C", "B").incomplete);
  // Loop names itself as its predecessor; the walk has to notice that and stop instead of running
  // on.
  EXPECT_TRUE(AreaData::GetAreaGPSPath("A", "Loop").incomplete);
}

}  // namespace
}  // namespace grimvale
