/*
 * Checks unique items, rewards and wardrobe presets in a running world, mostly by calling the
 * methods of the open views. Items come from Give, are bound to a view together with a hero, and
 * the effect is read from the save records or from the living hero. What a hero wears is recorded
 * twice, as a position in the item and as a key in the hero's lists, and several tests depend on
 * the two agreeing or differing.
 */
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/WardrobeSaveData.h"
#include "game/data/tables/RunewordData.h"
#include "game/equipment/uniques/InventoryController_Unique.h"
#include "game/equipment/uniques/UniqueEquipmentCard_DetailView.h"
#include "game/equipment/wardrobe/WardrobeView.h"
#include "game/interface/UIController.h"
#include "game/progression/rewards/GetItemCard.h"
#include "game/progression/rewards/GetItemView.h"
#include "support/HeroFixture.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

class UniqueScreens : public WorldFixture {
 protected:
  // Finds the row by its key and creates the item by the row's ID. The key has to exist, as the
  // row is used unchecked.
  static std::shared_ptr<UniqueEquipmentSaveData> Give(std::string_view key, int sockets = 0) {
    return ItemSystem::GetNewUniqueEquipment(FindRow<UniqueEquipmentData>(key)->ID, sockets, false, false);
  }

  template <class View>
  View& Open(std::string_view name) {
    return *UIController::PopupUI(name, 8)->GetComponent<View>();
  }

  UniqueEquipmentCard_DetailView& Details(const std::shared_ptr<UniqueEquipmentSaveData>& item) {
    auto& view = Open<UniqueEquipmentCard_DetailView>("UniqueEquipmentDetailView");
    view.Bind(item, 0);
    return view;
  }

  // Asks the save by key instead of looking at the object, because the tests still hold their
  // pointers after an item has been removed.
  static bool IsOwned(const UniqueEquipmentSaveData& item) {
    return SaveHandler::Instance()->GetWithKey<UniqueEquipmentSaveData>(item.KEY) != nullptr;
  }
  static std::shared_ptr<CurrencySaveData> Gold() { return CurrencySaveData::GetCurrencySave(CurrencyType::Gold); }
};

TEST_F(UniqueScreens, ARuneWordActsOnItsWearerUntilTheItemIsSalvaged) {
  // Reads the hero through the instance at each call, so the value also comes from the right
  // object if the hero has been replaced in between.
  const auto health = [] { return HeroPlayer::instance->Final(Symbol("MaxHealth")); };
  // Taken before the plate is equipped, so the last check proves that both the plate's own bonus
  // and that of the rune word are gone.
  const int bare = health();
  const auto plate = Give("Warden Plate", 2);
  plate->SetToEquip(EquipmentPosition::Body, 0);
  RuneSaveData::GetOrCreateRuneSaveData(0)->ChangeAmount(2);
  Gold()->ChangeAmount(500);
  auto& view = Details(plate);
  view.Enchant();
  EXPECT_GE(health(), bare + 60);
  view.DeleteUnique();
  EXPECT_EQ(health(), bare);
}

TEST_F(UniqueScreens, AHerosOwnWeaponFitsNobodyElse) {
  // The second hero needs a record before the view can be bound to him. The number passed to Bind
  // decides who would wear the item.
  HeroSaveData::FindOrStore(1);
  const auto gun = Give("Peacekeeper");
  auto& view = Details(gun);
  view.Bind(gun, 1);
  view.Equip();
  EXPECT_EQ(gun->equipmentPosition, EquipmentPosition::Bag);
  view.Bind(gun, 0);
  view.Equip();
  EXPECT_EQ(gun->equipmentPosition, EquipmentPosition::MainHand);
}

TEST_F(UniqueScreens, TheQuickRewardViewShowsEveryCardForASecond) {
  GetItemView& view = *UIController::SpawnItemView("GetItemView_Quick");
  view.Bind({Give("Raider Helm"), Give("Windwalkers")});
  RunFor(0.5f);
  EXPECT_EQ(view.Object().GetComponentsInChildren<GetItemCard>().size(), 2u);
  // The card check falls at 0.5 seconds and this one at 1.1, so the view has to close by itself
  // shortly after the first second.
  RunFor(0.6f);
  EXPECT_FALSE(view.Object().IsActive());
}

TEST_F(UniqueScreens, TheCheckUpReturnsOnlyWhatNoHeroLists) {
  const auto worn = Give("Raider Helm"), lost = Give("Windwalkers");
  worn->SetToEquip(EquipmentPosition::Head, 0);
  // Only the position is set here, without SetToEquip, so no hero lists the item. That is the
  // mismatch which opening the inventory has to repair, while the properly worn helm stays on.
  lost->equipmentPosition = EquipmentPosition::Feet;
  Open<InventoryController_Unique>("UniqueInventory");
  Frames(1);
  EXPECT_EQ(worn->equipmentPosition, EquipmentPosition::Head);
  EXPECT_EQ(lost->equipmentPosition, EquipmentPosition::Bag);
}

TEST_F(UniqueScreens, AResetRenewsAPetInPlaceReplacesOtherItemsAndSalvagesWhatHasNoRow) {
  const auto pet = Give("Wolf Pup", 2);
  pet->level = 3;
  pet->amount = 7;
  pet->RollRunewordAffix(*FindRow<RunewordData>("Hearth"));
  Details(pet).BalanceResetEquipment();
  EXPECT_TRUE(IsOwned(*pet));
  // The renewed pet has to agree with its row, so a further comparison reports no change.
  EXPECT_FALSE(pet->EquipmentBalancedUpdated(pet->GetData()).changed);
  EXPECT_EQ(std::tuple(pet->level, pet->amount, pet->RuneSlots), std::tuple(3, 7, 2));
  // The reset pays back what the rune word is worth, two runes of number 0 and 500 gold, while
  // level, amount and sockets are kept.
  EXPECT_EQ(RuneSaveData::Find(0)->amount, 2);
  EXPECT_EQ(Gold()->amount, 500);

  const auto locket = Give("Miser Locket", 5);
  Details(locket).BalanceResetEquipment();
  EXPECT_FALSE(IsOwned(*locket));
  // Another item with the same ID has to be there in its place, although the old record is gone.
  EXPECT_FALSE(UniqueEquipmentSaveData::UniqueNotFound(locket->id));

  const auto orphan = Give("Windwalkers");
  // No row has this ID, so the view hides its "Info" part and a reset can only remove the item.
  orphan->id = -5;
  auto& view = Details(orphan);
  EXPECT_FALSE(view.Object().FindDescendant("Info")->IsActive());
  view.BalanceResetEquipment();
  EXPECT_FALSE(IsOwned(*orphan));
}

TEST_F(UniqueScreens, APresetRestoresPointsAndSkipsWhatIsGoneOrHasNoRoom) {
  const auto hero = HeroSaveData::GetHeroSaveData(0);
  std::vector<std::shared_ptr<TetrisEquipmentSaveData>> pieces;
  // Just the first of the four can be put on again: the second wants the same cell, the one at (7,
  // 0) finds no room, and the last is salvaged after the preset is kept.
  for (const CooridnateData& cell : {CooridnateData{4, -2}, {4, -2}, {7, 0}, {3, -2}}) {
    pieces.push_back(ItemSystem::GetNewEquipment(22, 0, 0, 1, false, true));
    pieces.back()->EquipToGrid(cell.x, cell.y, 0);
  }
  hero->LevelUpStat("Vitality", 0);
  Outfit::Keep(0);
  pieces.back()->Salvage();
  // A salvaged piece does not count against the match, but the extra point of Vitality below does.
  // Loading then brings Vitality back from 2 to 1.
  EXPECT_TRUE(Outfit::CurrentMatchesWardrobe(*WardrobeSaveData::Find(0)));
  hero->LevelUpStat("Vitality", 0);
  EXPECT_FALSE(Outfit::CurrentMatchesWardrobe(*WardrobeSaveData::Find(0)));

  auto& view = Open<WardrobeView>("WardrobeView");
  Frames(1);
  view.Load();
  FinishBuild();
  EXPECT_EQ(hero->GetHeroStat("Vitality")->Level, 1);
  EXPECT_EQ(hero->EquippedEquipmentKeys, std::vector{pieces[0]->KEY});
}

TEST_F(UniqueScreens, LoadingAnotherHerosPresetSelectsHimAndTakesHisThingsBack) {
  const auto helm = Give("Raider Helm");
  const auto piece = ItemSystem::GetNewEquipment(22, 0, 0, 1, false, true);
  helm->SetToEquip(EquipmentPosition::Head, 0);
  piece->EquipToGrid(4, -2, 0);
  Outfit::Keep(0);
  const auto borrower = HeroSaveData::FindOrStore(1);
  // Both things are taken off hero 0 before hero 1 gets them, so at this point only the borrower
  // lists them.
  helm->SetToUnEquip(0);
  helm->SetToEquip(EquipmentPosition::Head, 1);
  piece->SetToUnEquip(0);
  piece->EquipToGrid(0, 0, 1);
  Player().ChangeHero(1);
  Tracked listener;
  int changes = 0;
  // Subscribed after the change to hero 1, so the one change counted below is the switch back that
  // PutOn makes.
  LevelManager::OnHeroChanged.Subscribe(&listener, [&] { changes++; });

  Outfit::PutOn(*WardrobeSaveData::Find(0), {{piece, {4, -2}}});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Outfit::CurrentMatchesWardrobe(*WardrobeSaveData::Find(0)));
  EXPECT_TRUE(borrower->EquippedUniqueKeys.empty());
  EXPECT_TRUE(borrower->EquippedEquipmentKeys.empty());
}

}  // namespace
}  // namespace grimvale
