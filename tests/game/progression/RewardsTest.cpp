/*
 * Grants reward lists to a fresh save and checks the bags, the wallet and the chest view that
 * shows the rewards. A list in text form is parsed into entries and handed to the item handler,
 * either directly or through a table row that the handler finds by its key. How full a bag is
 * decides whether an entry is granted, whether a chest can be bought and whether a view opens.
 */
#include "game/data/DataFixture.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/currency/PurchaseWithCurrency.h"
#include "game/progression/rewards/GetItemHandler.h"
#include "game/progression/rewards/GetItemView.h"

namespace grimvale {
namespace {

/// A new save, whose bags hold fifteen each.
struct Rewards : DataFixture {
  static constexpr int kHeartstone = 22, kRaiderHelm = 100;

  Rewards() {
    PlayerSaveData::NewSave()->Store();
    Frames(1);
  }

  static void Grant(std::string_view list) { GetItemHandler::GetItemsFromCode(GetItemsData::FetchGetItemList(list), 1); }
  auto Views() { return scene.FindComponents<GetItemView_Chest>(); }
};

TEST_F(Rewards, AListThatFillsABagMidwayIsGrantedWhole) {
  // Leaves one free place in both bags, so the list below overfills them while it is being
  // granted.
  for (int i = 0; i < 14; i++) {
    Piece(kHeartstone);
    Unique(kRaiderHelm);
  }
  Grant("RandomEquipment(3);RandomEquipment(1);LowUniqueEquipment(2);HighUniqueEquipment(1)");
  // The two equipment entries together add two pieces, 14 to 16, so their arguments are not piece
  // counts. The unique entries add 2 and 1, 14 to 17. Both totals may pass fifteen because there
  // was room when the list began.
  EXPECT_EQ(All<TetrisEquipmentSaveData>().size(), 16u);
  EXPECT_EQ(All<UniqueEquipmentSaveData>().size(), 17u);
  EXPECT_EQ(Views().size(), 1u);
}

TEST_F(Rewards, AFullUniqueBagLosesOnlyItsOwnEntryAndTheView) {
  for (int i = 0; i < 15; i++) Unique(kRaiderHelm);
  // The bag is full before the list starts, so the unique entry is dropped while the gold after it
  // is still paid.
  Grant("LowUniqueEquipment(1);Gold(10)");
  EXPECT_EQ(All<UniqueEquipmentSaveData>().size(), 15u);
  EXPECT_EQ(Wallet(CurrencyType::Gold)->amount, 10);
  EXPECT_TRUE(Views().empty());
}

TEST_F(Rewards, AChestIsNotPaidForWhileTheBagWouldSwallowItsPieces) {
  auto& chest = *Spawn(R"({"GetItemHandler": {"sourceKey": "TravellerChest"},
      "PurchaseWithCurrency_Chests": {"getItemHandler": ".", "currencyType": "Gold", "AmountNeed": 100}})")
                     .GetComponent<PurchaseWithCurrency>();
  for (int i = 0; i < 14; i++) Piece(kHeartstone);
  Wallet(CurrencyType::Gold)->ChangeAmount(200);
  chest.Purchase();
  // The first purchase costs 100 and takes the bag from 14 to 16 pieces. The second is refused for
  // want of room, although the remaining 100 gold would cover it.
  chest.Purchase();
  EXPECT_EQ(Wallet(CurrencyType::Gold)->amount, 100);
  EXPECT_EQ(All<TetrisEquipmentSaveData>().size(), 16u);
}

TEST_F(Rewards, TheCallerHearsOnceWhenTheViewClosesOrAtOnceWithoutOne) {
  Rows<GetItemsData>(R"rows([{"ID": 0, "Key": "Nothing", "GetItems": "RandomLowRunes(0);DungeonKey(1)", "GetItemViewID": 1},
      {"ID": 1, "Key": "Purse", "GetItems": "Gold(5)", "GetItemViewID": 1}])rows");
  auto& handler = *Spawn(R"({"GetItemHandler": {"sourceKey": "Nothing"}})").GetComponent<GetItemHandler>();
  int heard = 0;
  handler.GetItemsThen([&] { heard++; });
  // This row yields nothing that opens a view, so the callback has run by the time the call
  // returns.
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(Views().empty());

  handler.sourceKey = "Purse";
  handler.GetItemsThen([&] { heard++; });
  EXPECT_EQ(heard, 1);
  Views().at(0)->CloseView();
  // Lets the closed view go, so that the next lookup finds the new one.
  Frames(1);
  // Granted without a callback: closing this view must not call the previous one again, and the
  // count stays at 2.
  handler.GetItems();
  Views().at(0)->CloseView();
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace grimvale
