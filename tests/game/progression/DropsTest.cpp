/*
 * Follows loot from the roll through landing and pick-up to the stored save, and checks the rules
 * that decide what falls and who gets it. Most of it runs in a live world: a drop is made away
 * from the hero, he is moved next to it, and the item, its label, its sounds and the save are
 * inspected. A held Ref turning false means that the item was taken. The rolls at the end need no
 * world and are driven by scripted random numbers.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/enemies/Enemy.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/tables/DropItemsData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintMessage.h"
#include "game/progression/drops/DropItem.h"
#include "game/progression/drops/DropItemEquipment.h"
#include "game/progression/drops/DropItemLabel.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/world/spawning/EnemySpawnPoint.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

class DropsTest : public WorldFixture {
 protected:
  DropsTest() { scene.Instantiate("EquipmentColors"); }

  /// Drops one thing well away from the hero, and lets it land.
  Ref<DropItem> Drop(ItemType type, std::string_view row = "Act1Drops") {
    // Nine units lie between hero and loot, so it cannot be gathered before a test wants it.
    StandAt({0, 0, -6});
    DropItemManager::DropItem(type, *FindRow<DropItemsData>(row), nullptr, {0, 0, 3}, *scene.FindComponent<Enemy>());
    // The closest drop is taken to be the new one, so tests should not leave others lying nearer
    // to the hero.
    const Ref<DropItem> drop = DropItemManager::GetClosestDropItem();
    // The item is checked for being alive on each frame, since one that vanished in flight would
    // otherwise be read after its end.
    EXPECT_TRUE(RunUntil([&] { return drop && drop->HasLanded(); }));
    return drop;
  }
  // Counts pieces in the save, so one in the bag and one worn both count.
  static size_t Pieces() { return SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>().size(); }
};

TEST_F(DropsTest, EveryKindLandsShowsALabelIsHeardAndReachesTheSave) {
  using enum ItemType;
  struct Kind {
    ItemType type;
    std::string path;
    /// What it plays as it lands, and as it is picked up.
    std::string landing = "Drop", pickUp = "PickUp";
  };
  std::vector<Kind> kinds{{CommonEquipment, "TetrisEquipments"},
                          {MagicEquipment, "TetrisEquipments"},
                          {RareEquipment, "TetrisEquipments"},
                          {LegendaryEquipment, "TetrisEquipments", "Legendary"},
                          {UniqueEquipment, "UniqueEquipments", "Legendary"},
                          {Rune, "Runes", "Drop", "Gem"}};
  for (const ItemType currency : {Gold, DungeonKey, SmithingStone, Enchant_RandomizeAffix, Enchant_ConvertToMagic,
                                  Enchant_ConvertToRare, Enchant_LockAnAffix, Enchant_ImproveAnAffix, Enchant_TierUpEquipment})
    kinds.push_back({currency, fmt::format("Currency/{}/amount", EnumName(currency)), "Drop", currency == Gold ? "Coin" : "Gem"});
  // The listener is given no owner, so it shares the list instead of referring to a local that it
  // might outlive.
  const auto heard = std::make_shared<std::vector<std::string>>();
  scene.Get<Audio>().OnPlay.Subscribe([heard](const Sound& sound) { heard->push_back(sound.name); });
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(EnumName(kind.type));
    heard->clear();
    const Ref drop = Drop(kind.type);
    EXPECT_THAT(*heard, testing::Contains(kind.landing));
    // Taken after the landing, so the change in the save must come from the pick-up and not from
    // the drop.
    const std::string before = StoredTree(kind.path).Dump();
    EXPECT_TRUE(scene.FindComponent<DropItemLabel>());
    // Emptied again, so landing sounds cannot pass for pick-up sounds.
    heard->clear();
    StandAt(drop->Position(), 1);
    EXPECT_FALSE(drop);
    EXPECT_THAT(*heard, testing::Contains(kind.pickUp));
    EXPECT_FALSE(scene.FindComponent<DropItemLabel>());
    EXPECT_NE(StoredTree(kind.path).Dump(), before);
  }
}

// The hero is about 1.2 wide: loot that lies a hero-width beside him is his, and loot a few steps off is not yet.
TEST_F(DropsTest, LootIsGatheredFromAHeroWidthAwayWithoutATouch) {
  for (const auto [away, gathered] : {std::pair(1.8f, true), {2.4f, true}, {3.2f, false}}) {
    SCOPED_TRACE(away);
    const Ref drop = Drop(ItemType::Gold);
    StandAt(drop->Position() + Vec3(away, 0, 0), 1);
    EXPECT_EQ(!drop, gathered);
    // Loot left lying could be the closest one in a following case.
    if (drop) drop->Object().Destroy();
  }
}

TEST_F(DropsTest, APotionHealsAFifthOnce) {
  const Ref drop = Drop(ItemType::Potion);
  HeroPlayer& hero = *HeroPlayer::instance;
  hero.GetStat(StringConst::Health).SetBaseValue(10);
  StandAt(drop->Position(), 0.5f);
  EXPECT_FALSE(drop);
  // Exact equality also rules out a second helping during the half second he stands there.
  EXPECT_EQ(hero.Final(StringConst::Health), 10 + hero.Final(StringConst::MaxHealth) / 5);
}

TEST_F(DropsTest, OnlyARowThatSaysSoChargesMagicFind) {
  const auto held = [] { return CurrencySaveData::GetCurrencySave(CurrencyType::MagicFind)->amount; };
  const int64_t before = held();
  Drop(ItemType::Rune);
  EXPECT_EQ(held(), before);
  Drop(ItemType::Rune, "EndGameDrops");
  // The 15 are charged when the item drops, as the hero has not come near it yet.
  EXPECT_EQ(held(), before - 15);
}

TEST_F(DropsTest, APieceInFlightWaitsForRoomAndThenFindsTheRebuiltHero) {
  const Ref drop = Drop(ItemType::CommonEquipment);
  // The pick-up starts while there is room, and the bag is filled only afterwards, so the piece
  // finds it full on arrival.
  drop->PickUpAction(HeroPlayer::instance);
  std::shared_ptr<TetrisEquipmentSaveData> last;
  while (!InventoryControllerBase::TetrisInventoryIsFull(false)) last = ItemSystem::GetNewEquipment(9, 0, 0, 1, false, false);
  const size_t owned = Pieces();
  RunFor(1);
  ASSERT_TRUE(drop);
  // The piece has waited a whole second, yet the hint must appear once and not on every try.
  EXPECT_EQ(scene.FindComponents<HintMessage>().size(), 1u);

  // Wearing a piece frees its space in the bag without changing the number owned.
  last->EquipToGrid(0, 0, 0);
  // The pick-up was started with a hero who no longer exists, so the piece has to look up the
  // current one to finish.
  HeroPlayer::instance->Object().Destroy();
  LevelManager::BuildHero();
  EXPECT_TRUE(RunUntil([&] { return !drop; }));
  EXPECT_EQ(Pieces(), owned + 1);
}

TEST_F(DropsTest, AVolleyDropsItsPiecesOneAfterAnother) {
  levels.StartRoutine(DropItemManager::DelayedDropItems(4, {0, 0, 8}));
  // The routine spreads the drops over time, so not all four may exist right after its start.
  EXPECT_LT(DropItemManager::AllDropItems.size(), 4u);
  RunFor(5);
  EXPECT_EQ(DropItemManager::AllDropItems.size(), 4u);
}

TEST_F(DropsTest, OfTheFirstKillsOnlyTheFirstAndTheTwentiethDropAndOnlyTheLegendaryShines) {
  TutorialSaveData::CreateNewSave();
  for (int kill = 1; kill <= 21; kill++) {
    EnemySpawnPoint::DynamicSpawnEnemy("Goblin", 0, {0, 0, 8})->KillGameActor(nullptr);
    // Kill 1 leaves one item, kills 2 to 19 add none, kill 20 adds the second and kill 21 nothing.
    ASSERT_EQ(DropItemManager::AllDropItems.size(), kill < 20 ? 1u : 2u) << kill;
  }
  for (const int index : {0, 1}) {
    const GameObject& drop = DropItemManager::AllDropItems[index]->Object();
    // The first item has rarity 0 and the second rarity 3, whose beam is the one that shines.
    EXPECT_EQ(drop.GetComponent<DropItem_Equipment>()->rarity, index * 3);
    EXPECT_EQ(drop.FindDescendant("Beam")->GetComponent<ParticleSystem>()->IsEmitting(), index == 1);
  }
}

TEST_F(DropsTest, APieceStaysOnTheGroundUntilSpaceIsBoughtAndTheBagKeepsHisWounds) {
  GameObject& bag = scene.Instantiate("GridInventory", {&UIController::GetRectTransformWithLayer(8)->Object()});
  // Opens the bag, buys space if asked, and closes it through its own method so that the closing
  // steps run too.
  const auto visitBag = [&](bool buy) {
    bag.SetActive(true);
    Frames(2);
    if (buy) bag.FindDescendant("BuySpace")->GetComponent<Button>()->Click();
    bag.GetComponent<InventoryController_Tetris>()->CloseView();
    Frames(2);
  };
  visitBag(false);
  while (!InventoryControllerBase::TetrisInventoryIsFull(false)) ItemSystem::GetNewEquipment(9, 0, 0, 1, false, false);
  const size_t owned = Pieces();
  const Ref drop = Drop(ItemType::CommonEquipment);
  const Vec3 place = drop->Position();
  StandAt(place, 1.5f);
  ASSERT_TRUE(drop);
  // A refused piece must lie exactly where it was, not creep towards the hero.
  EXPECT_EQ(drop->Position(), place);

  HeroPlayer::instance->RestoreHealth(50);
  CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(5000);
  visitBag(true);
  // Visiting the bag must neither heal nor hurt him.
  EXPECT_NEAR(HeroPlayer::instance->GetHealthRemainRatio(), 0.5f, 0.02f);
  // He has not moved, so the waiting piece must notice the new space by itself.
  EXPECT_TRUE(RunUntil([&] { return !drop; }, 3));
  EXPECT_EQ(Pieces(), owned + 1);
}

/// Answers every draw so that an integer range of that span gives `value`.
struct Drawing : Random {
  // Suits a range that multiplies the draw by the span and keeps the high 32 bits. For 83 of 100
  // the draw is 3564822856, which gives 83. Without the 1 added, the division's lost fraction
  // would make it 82. The value must be below the span, or the number no longer fits 32 bits.
  Drawing(int value, int span) : Random(0), next(static_cast<uint32_t>((uint64_t(value) << 32) / span + 1)) {}
  uint32_t Next() override { return next; }
  uint32_t next;
};

TEST(DropRolls, RaritiesWeightsAndNumeralsMeetAtTheirBorders) {
  // Of 100 draws, 83 give rarity 0, 10 give 1, 5 give 2 and 2 give 3. Both sides of each border
  // are tried.
  for (const auto& [draw, rarity] : {std::pair{0, 0}, {82, 0}, {83, 1}, {92, 1}, {93, 2}, {97, 2}, {98, 3}, {99, 3}}) {
    Drawing drawing(draw, 100);
    const RandomOverride scripted(drawing);
    EXPECT_EQ(DropItemManager::RollItemRarity(), rarity) << draw;
  }

  std::array<TetrisEquipmentData, 4> rows;
  // Weights of 0 and -1 count as nothing, so the total is 3 + 2 = 5. Draws 0 to 2 pick row 1, and
  // 3 and 4 pick row 3.
  for (const int index : {0, 1, 2, 3}) rows[index].DropWeight = std::array{0, 3, -1, 2}[index];
  const std::vector<const TetrisEquipmentData*> weighted{&rows[0], &rows[1], &rows[2], &rows[3]};
  for (const auto& [draw, index] : {std::pair{0, 1}, {2, 1}, {3, 3}, {4, 3}}) {
    Drawing drawing(draw, 5);
    const RandomOverride scripted(drawing);
    EXPECT_EQ(DropItemManager::RollTetrisEquipmentByWeight(weighted), &rows[index]) << draw;
  }
  // With no positive weight there is nothing to choose, and callers get null, as they do for an
  // empty list.
  EXPECT_EQ(DropItemManager::RollTetrisEquipmentByWeight({&rows[0], &rows[2]}), nullptr);
  EXPECT_EQ(DropItemManager::RollTetrisEquipmentByWeight({}), nullptr);

  // The argument counts from zero, so 5 is VI. Anything outside 0 to 5 gives dashes.
  EXPECT_EQ(DropItemManager::GetRomanNeural(0), "I");
  EXPECT_EQ(DropItemManager::GetRomanNeural(5), "VI");
  EXPECT_EQ(DropItemManager::GetRomanNeural(6), "--");
  EXPECT_EQ(DropItemManager::GetRomanNeural(-1), "--");
}

}  // namespace
}  // namespace grimvale
