/*
 * Drives the bag, detail, enchanting, merging and market screens as a player would and then checks
 * the save records behind them. A test creates pieces, opens a screen, clicks buttons by the name
 * of their scene object and reads the result from the records or from the cards on show. OpenBag,
 * Describe and Click run two frames afterwards, so a test sees the screen after it has reacted.
 * Records that a screen shows have to be prepared before it is opened or bound.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/Input.h"
#include "game/data/DataFixture.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/equipment/cards/AffixText.h"
#include "game/equipment/cards/TetrisInventoryCard_Bag.h"
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"
#include "game/equipment/crafting/MergeCards.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/interface/UIController.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {
namespace {

/// The shipped screens over an empty save, without a hero in the world.
struct BagScreen : DataFixture {
  // kNoSuchRow is an ID for which no table row exists; it makes pieces whose data cannot be looked
  // up.
  static constexpr int kSword = 0, kHeartstone = 22, kNoSuchRow = 9999;

  BagScreen() {
    // The player and hero 0 get their records first, since the tests go on to fetch both.
    PlayerSaveData::NewSave()->Store();
    HeroSaveData::GetHeroSaveData(0);
    scene.Instantiate("EquipmentColors");
  }

  void OpenBag() {
    scene.Instantiate("GridInventory", {&UIController::GetRectTransformWithLayer(8)->Object()}).SetActive(true);
    Frames(2);
  }

  void Describe(std::string_view view, std::shared_ptr<EquipmentSaveData> piece) {
    // The card is fetched by its base class, so one helper serves the detail, enchanting and shop
    // views alike.
    UIController::PopupUI(view, 8)->GetComponent<EquipmentCardBase>()->Bind(std::move(piece), 0);
    Frames(2);
  }

  void Click(std::string_view name) {
    // Presses the button component directly, so where it lies on the screen plays no part. The
    // name has to exist in the scene, as the result is used unchecked.
    scene.FindObject(name)->GetComponent<Button>()->Click();
    Frames(2);
  }

  // Reads the order from the cards in the scene and not from the save, so it shows the sorting
  // that the screen applied.
  std::vector<std::shared_ptr<EquipmentSaveData>> BagOrder() {
    std::vector<std::shared_ptr<EquipmentSaveData>> order;
    for (const auto* card : scene.FindComponents<TetrisInventoryCard_Bag>()) order.push_back(card->equipmentSaveData);
    return order;
  }
};

TEST_F(BagScreen, OnlyPiecesInTheBagFillIt) {
  // The bag holds 15. Fourteen lie in it and the worn one is not counted, so exactly one more
  // fits: the first new sword is accepted and the second refused until space is added.
  for (int i = 0; i < 14; i++) Piece(kHeartstone);
  Piece(kHeartstone)->EquipToGrid(0, 0, 0);
  EXPECT_TRUE(ItemSystem::GetNewEquipment(kSword, 0, 0, 1, true, false));
  EXPECT_FALSE(ItemSystem::GetNewEquipment(kSword, 0, 0, 1, true, false));
  PlayerSaveData::GetPlayerSaveData()->AddInventorySpace();
  EXPECT_FALSE(InventoryControllerBase::TetrisInventoryIsFull());
}

TEST_F(BagScreen, TurningTheSortRoundKeepsEqualsInOrder) {
  const auto first = Piece(kSword), rare = Piece(kSword, 2), second = Piece(kSword);
  OpenBag();
  EXPECT_THAT(BagOrder(), ElementsAre(rare, first, second));
  Click("SortDirection");
  // Simply reversing the list would give second, first, rare. Expecting first before second means
  // that the comparison is turned round while equal pieces keep their order.
  EXPECT_THAT(BagOrder(), ElementsAre(first, second, rare));
}

TEST_F(BagScreen, DamagedPiecesGoToTheBagAndCanBeReset) {
  // Three kinds of damage: a piece without a table row, one that is placed at column 40 outside
  // the grid, and one with an out-of-range value of 77. The first two have to fall back to the
  // bag, while the third can still be drawn on the grid.
  const auto rowless = Piece(kNoSuchRow), astray = Piece(kSword), odd = Piece(kHeartstone, 77);
  rowless->EquipToGrid(0, 0, 0);
  astray->EquipToGrid(40, 3, 0);
  odd->EquipToGrid(1, 0, 0);
  OpenBag();
  EXPECT_THAT(BagOrder(), ElementsAre(rowless, astray));
  EXPECT_EQ(scene.FindComponents<TetrisInventoryCard_Grid>().size(), 1u);

  Describe(InventoryController_Tetris::equipmentDetailViewPrefabPath, rowless);
  // There is no row from which the piece could be renewed, so resetting it removes it and leaves
  // only the other one.
  Click("Reset");
  EXPECT_THAT(BagOrder(), ElementsAre(astray));
}

TEST_F(BagScreen, OverEnchantingIsFreeUntilThePieceBreaksAndGemsMendIt) {
  struct Lowest : Random {
    Lowest() : Random(0) {}
    // Each draw yields the lowest possible number, which makes the outcome of the chances fixed.
    uint32_t Next() override { return 0; }
  } unlucky;
  const auto piece = Piece(kSword);
  // One raise adds 100, so the first click goes from 4950 to 5050 and uses up the 50 gold. The
  // second click still works with no gold left, and there the piece breaks.
  piece->EnchantPotential = 4950;
  Wallet(CurrencyType::Gold)->ChangeAmount(50);
  Wallet(CurrencyType::Enchant_TierUpEquipment)->ChangeAmount(3);
  Wallet(CurrencyType::Gem)->SetToZero();
  Describe("EnchantView", piece);
  // Declared after the source it refers to, so it ends first and the source outlives it. It stays
  // in force for the rest of the test.
  const RandomOverride chance(unlucky);

  Click("RaiseTier");
  EXPECT_EQ(piece->EnchantPotential, 5050);
  EXPECT_EQ(Wallet(CurrencyType::Gold)->amount, 0);
  Click("RaiseTier");
  EXPECT_TRUE(piece->Break);
  EXPECT_EQ(piece->tier, 2);
  EXPECT_FALSE(scene.FindObject("RaiseTier")->IsActive());

  // With no gems the click has to leave the piece broken; the 10 gems added next are exactly the
  // price.
  Click("Recover");
  EXPECT_TRUE(piece->Break);
  Wallet(CurrencyType::Gem)->ChangeAmount(10);
  Click("Recover");
  EXPECT_FALSE(piece->Break);
  EXPECT_EQ(Wallet(CurrencyType::Gem)->amount, 0);
}

TEST_F(BagScreen, ThreeWornPiecesMergeIntoAFullBagAndKeepTheirBestLevel) {
  // Fifteen pieces fill the bag, so the merged sword has to find its way there although no slot is
  // free beforehand.
  for (int i = 0; i < 15; i++) Piece(kHeartstone);
  for (const int level : {3, 8, 5}) {
    const auto sword = Piece(kSword, 2);
    sword->level = level;
    // The level doubles as the column, which gives the three swords different cells.
    sword->EquipToGrid(level, 0, 0);
  }
  OpenBag();
  Click("Merge");
  const auto cards = scene.FindComponents<TetrisEquipmentCard_MergeCard>();
  // The target is offered twice, and must not become its own food.
  for (const int index : {0, 0, 1, 2}) cards.at(index)->OnMergeableCardSelected.Raise(*cards[index]);
  Click("MergeButton");

  auto swords = All<TetrisEquipmentSaveData>();
  std::erase_if(swords, [](const auto& piece) { return piece->id != kSword; });
  ASSERT_EQ(swords.size(), 1u);
  // The level is the best of 3, 8 and 5, whichever piece was the target. The other two swords are
  // used up, and the merged one is no longer worn.
  EXPECT_EQ(std::tuple(swords[0]->tier, swords[0]->level, swords[0]->rarity), std::tuple(1, 8, 1));
  EXPECT_TRUE(HeroSaveData::Find(0)->GetEquippedTetrisEquipments().empty());
}

TEST_F(BagScreen, AnAffixWordOfAPieceOpensItsExplanation) {
  const auto sword = Piece(kSword, 1);
  sword->SetNewEquipmentAffixes();
  // The rolled affixes are random, so the first is replaced by a known one. This has to happen
  // after rolling and before the view is bound, which draws the text.
  sword->GetExplicitAffixes().at(0)->Key = "CrushingBlow_0";
  Describe(InventoryController_Tetris::equipmentDetailViewPrefabPath, sword);
  RunFor(0.5f);
  const auto lines = scene.FindComponents<AffixText>();
  const auto line = std::ranges::find_if(
      lines, [](AffixText* each) { return each->GetComponent<Text>()->GetText().find("Crushing") != std::string::npos; });
  ASSERT_NE(line, lines.end());

  // Where the word stands depends on the font, so the taps go along the line.
  const Vec2 middle = (*line)->GetComponent<RectTransform>()->ScreenRect().Center();
  // Taps every 40 units from -380 to 340, at most 19 times, and stops as soon as the explanation
  // is open.
  for (float x = -380; x < 380 && !UIController::IsShowing("AffixDescriptionView"); x += 40) {
    scene.Get<Input>().PressPointer(middle + Vec2(x, 0));
    // The frame between press and release lets the input see them as two separate events.
    Frames(1);
    scene.Get<Input>().ReleasePointer(middle + Vec2(x, 0));
    Frames(1);
  }
  EXPECT_TRUE(UIController::IsShowing("AffixDescriptionView"));
}

TEST_F(BagScreen, TheMarketSkipsWhatItCannotDrawOrPlace) {
  // No legendary row at all, and a piece that is wider than the grid.
  Rows<TetrisEquipmentData>(R"rows([{"ID": 0, "Key": "Pike", "Available": true, "TertrisInfo": "(0,0);(40,0)"}])rows");
  StartClock();
  UIController::PopupUI("MarketView", 8);
  RunFor(1);
  // A piece from column 0 to 40 fits nowhere, so no offer is stored, but the daily timer is
  // started all the same.
  EXPECT_TRUE(All<ShopEquipmentSaveData>().empty());
  EXPECT_TRUE(GameTimerSaveData::Find("TetrisShopDaily"));

  UIController::PressBack();
  RunFor(1);
  // Opening the market again fills the empty shop although the timer already exists; a piece of
  // one cell can be placed for all seven offers.
  Rows<TetrisEquipmentData>(R"rows([{"ID": 0, "Key": "Pebble", "Available": true, "TertrisInfo": "(0,0)"}])rows");
  UIController::PopupUI("MarketView", 8);
  RunFor(1);
  EXPECT_EQ(All<ShopEquipmentSaveData>().size(), 7u);
}

TEST_F(BagScreen, AnOfferIsBoughtForExactlyItsPrice) {
  const auto offer = Own<ShopEquipmentSaveData>(kSword, 2, 1);
  offer->SetNewEquipmentAffixes();
  // One gold short of the price: the first click must change nothing, and after one more gold the
  // second must leave exactly 0.
  Wallet(CurrencyType::Gold)->ChangeAmount(GameValue::GetShopEquipmentPrice(*offer).price - 1);
  Describe("TetrisEquipmentDetailView_Shop", offer);
  Click("Buy");
  EXPECT_TRUE(All<TetrisEquipmentSaveData>().empty());

  Wallet(CurrencyType::Gold)->ChangeAmount(1);
  Click("Buy");
  EXPECT_EQ(Wallet(CurrencyType::Gold)->amount, 0);
  EXPECT_TRUE(All<ShopEquipmentSaveData>().empty());
  // The bought piece is a new record with the same affixes as the offer. The offer is still
  // readable here through the test's own pointer, although its record is gone from the save.
  EXPECT_EQ(All<TetrisEquipmentSaveData>().at(0)->SavedAffixes, offer->SavedAffixes);
}

}  // namespace
}  // namespace grimvale
