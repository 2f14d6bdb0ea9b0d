/*
 * Checks the stored form of the saves against a literal tree, kTree. One test fills records
 * through the game's own calls, reopens the store and compares the result with the literal; the
 * other starts from the literal with extra members added and checks that loading and storing again
 * keeps them. Both compare maps from path to text and both store the records again after Reopen,
 * because a member that is written but not read back shows up only then. In the literal, PIECE
 * stands for the members that the four equipment kinds share. A new member or record kind has to
 * be added to the fill methods, the literal and the list in StoreEveryRecordAgain together.
 */
#include "game/data/DataFixture.h"
#include "game/data/saves/BattlePassRewardSaveData.h"
#include "game/data/saves/DailyMissionChestSaveData.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/saves/LegacySaves.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TetrisSlotSaveData.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/saves/WardrobeSaveData.h"
#include "game/data/tables/RunewordData.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {
namespace {

using engine::Json;

// The key is set before Store because it becomes the record's name in the tree, as in
// "Equipments": {"plain": ...}. The other members keep the values of a fresh record, so their
// entries in kTree pin the defaults.
template <class T>
std::shared_ptr<T> Stored(const std::string& key) {
  const auto record = std::make_shared<T>();
  record->KEY = key;
  record->Store();
  return record;
}

/// Every value of a tree by its path, so that the order of members plays no part.
void Flatten(const Json& node, const std::string& path, std::map<std::string, std::string>& values) {
  // An object adds no entry for itself, so an empty object compares equal to a missing one. An
  // empty array does leave an entry, because it falls through to the last branch.
  if (node.IsObject()) {
    for (const auto& [name, child] : node.Members()) Flatten(child, path + "/" + name, values);
  } else if (node.IsArray() && !node.Items().empty()) {
    // The index is part of the path, so the order of items does count: SocketedRunes [3, 1] gives
    // ".../SocketedRunes[0]" with 3 and ".../SocketedRunes[1]" with 1.
    for (size_t i = 0; i < node.Items().size(); i++) Flatten(node.Items()[i], fmt::format("{}[{}]", path, i), values);
  } else {
    values[path] = node.Dump();
  }
}

std::map<std::string, std::string> Values(const Json& tree) {
  std::map<std::string, std::string> values;
  Flatten(tree, "", values);
  return values;
}

// Players' saves hold these names: changing one loses their data.
const std::string kTree = engine::ReplaceAll(
    R"({
  "PlayerSave": {"Player": {"GameVersion": "", "LastOnline": -1, "playerName": "Ada", "DailyExperience": 0, "BattlePassExperience": 120,
    "currentExperience": 0, "currentLevel": 0, "UpgradeLevel": 0, "DeathDefianceUsed": false, "ReviveCount": 0, "HeroArmor": 0,
    "HeroHealth": 34, "HeroMana": 0, "SelectedHero": 0, "CurrentLocation": "", "currentAct": 0, "currentTier": 0, "missionLevel": 0,
    "joinedSeason": 1800000000001, "isBlackListed": false, "Email": "", "HighestEndGameTier": 0, "InventorySpaceLevel": 0,
    "AreaCompletion": 0}},
  "Currency": {"Gold": {"amount": 9007199254740993}},
  "Equipments": {"plain": {PIECE, "equipmentPosition": 0, "SavedAffixes": []}},
  "TetrisEquipments": {"worn": {PIECE, "equipmentPosition": 1, "EnchantPotential": 40, "Break": false, "EnchantCount": 1,
    "OverEnchantCount": 0, "cooridnateData": {"x": 2, "y": 3},
    "SavedAffixes": [{"Key": "Keen_0", "rolledValue": 7, "isLocked": true, "AffixSaveType": 2}]}},
  "ShopEquipments": {"offer": {PIECE, "equipmentPosition": 0, "SavedAffixes": [], "EnchantPotential": 0, "Break": false,
    "EnchantCount": 0, "OverEnchantCount": 0}},
  "UniqueEquipments": {"hat": {PIECE, "equipmentPosition": 5, "SavedAffixes": [], "Enchanted": true, "Runeword": "Oath", "RuneSlots": 0,
    "SocketedRunes": [3, 1], "RunewordTier": 2, "Amount": 0}},
  "LevelSaves": {"1": {"ActSaveDatas": [{"ActID": 2, "AreaSaveDatas": [{"Key": "Home_2", "Waypoint": true}]}]}},
  "UpgradeSaves": {"old": {"id": 0, "level": 0}},
  "SkillSaves": {"old": {"id": 0, "equipped": true}},
  "GameTimers": {"Boost": {"SavedTime": 0, "CountRemain": 0, "RoutineType": 0}},
  "EndGameSaves": {"8": {"FailCount": 0, "Cleared": true}},
  "GARecords": {"Tier_1:Act_2:Area_Home_2": {"triggerTimes": 1}, "MainMission:0:Started": {"triggerTimes": 1}},
  "TetrisSlots": {"cell": {"x": 0, "y": 0}},
  "HeroSaves": {"0": {"ID": 0, "currentLevel": 1, "currentExperience": 20, "StatSaves": [{"Key": "Agility", "ID": 4, "Level": 1}],
    "EquippedUniqueKeys": ["hat"], "EquippedEquipmentKeys": ["worn"]}},
  "BattlePassRewardSaves": {"2": {"FreeRewardClaimed": false, "PremiumRewardClaimed": false}},
  "TutorialSave": {"TutorialSave": {"OnboardingCompleted": true, "EquipmentPickedUp": false, "EquipmentEquipped": false,
    "DragToMoveCompleted": false, "Forest1TutorialCompleted": false, "KillCount": 0}},
  "Runes": {"5": {"amount": 2}},
  "MissionSave": {"Mission": {"ID": 0, "CurrentValue": 0, "ObjectiveReached": false, "Completed": false}},
  "DailyMissionSave": {"100000": {"ID": 100000, "CurrentValue": 0, "ObjectiveReached": false, "Completed": true}},
  "MainMissionSave": {"MainMission": {"ID": 0, "CurrentValue": 0, "ObjectiveReached": false, "Completed": false}},
  "DailyMissionChestSaves": {"1": {"ID": 1, "Claimed": true}},
  "Wardrobes": {"3": {"ID": 3, "SelectedHero": 0, "CachedAttributeSaveDatas": [{"Key": "Agility", "ID": 4, "Level": 1}],
    "CachedTetrisEquipmentSaveDatas": [{"Key": "worn", "CooridnateData": {"x": 2, "y": 3}}],
    "CachedUniqueEquipmentSaveDatas": [{"Key": "hat", "EquippedPosition": 5}]}}
})",
    "PIECE",
    R"("amount": 0, "id": 0, "level": 1, "rarity": 0, "tier": 0, "isNew": false, "BalanceUpdated": false, "Favourited": false)");

/// Gives every object in a record a member that no version of this game knows.
Json WithNewerMembers(Json node) {
  // An array gets no member itself, but its items are visited, so objects inside lists such as
  // SavedAffixes are extended too. Plain values come back unchanged.
  if (node.IsArray())
    for (Json& item : node.Items()) item = WithNewerMembers(std::move(item));
  if (node.IsObject()) {
    for (auto& [name, value] : node.Members()) value = WithNewerMembers(std::move(value));
    // Set runs after the loop, so the members are not changed while they are walked and the {"x":
    // 2} inside the new member does not get a "glint" of its own. The value nests an array and an
    // object to show that more than plain values survive.
    node.Set("glint", Json::Parse(R"({"hue": [1, {"x": 2}]})"));
  }
  return node;
}

// The two fill methods together have to yield exactly what kTree lists; an additional record fails
// the comparison just as a missing one does.
struct SaveTree : DataFixture {
  void FillEquipment() {
    const auto hero = HeroSaveData::GetHeroSaveData(0);
    hero->LevelUpStat("Agility", 4);
    // The tree shows level 1 with 20 experience for these 520, so 500 of them went into the level.
    hero->ChangeExperience(520);
    Stored<EquipmentSaveData>("plain");
    Stored<ShopEquipmentSaveData>("offer");
    // kTree has no "sold" entry: salvaging has to take the stored record out of the tree again.
    Stored<TetrisEquipmentSaveData>("sold")->Salvage();
    const auto worn = Stored<TetrisEquipmentSaveData>("worn");
    worn->AddEnchantPotential(40);
    // The call shows in two places of the tree: the piece gets cooridnateData (2, 3) and
    // equipmentPosition 1, and hero 0 lists "worn" in EquippedEquipmentKeys.
    worn->EquipToGrid(2, 3, 0);
    const Json affixes = Json::Parse(R"([{"Key": "Keen_0", "rolledValue": 7, "isLocked": true, "AffixSaveType": 2}])");
    // Writes the affixes by field name instead of through the record's member, so the comparison
    // covers this route into the store as well.
    Finish(SaveHandler::Instance()->AsyncSaveDirectlyToField(worn, affixes, "SavedAffixes"));

    // The row has to be in place before FindRow looks it up below. Its cell "3;1" becomes
    // SocketedRunes [3, 1] and its Tier becomes RunewordTier 2, while RuneSlots stays 0.
    Rows<RunewordData>(R"([{"Key": "Oath", "Runewords": "3;1", "Tier": 2}])");
    const auto hat = Stored<UniqueEquipmentSaveData>("hat");
    hat->RollRunewordAffix(*FindRow<RunewordData>("Oath"));
    hat->SetToEquip(EquipmentPosition::Head, 0);
    RuneSaveData::GetOrCreateRuneSaveData(5)->ChangeAmount(2);
    Stored<TetrisSlotSaveData>("cell");

    // The outfit takes its cell and position from the worn records, so it has to be filled after
    // they are equipped: (2, 3) for "worn" and 5, the stored number of Head, for "hat".
    const auto outfit = WardrobeSaveData::Make(3);
    outfit->CachedAttributeSaveDatas = {{"Agility", 4, 1}};
    outfit->CachedTetrisEquipmentSaveDatas = {{"worn", worn->cooridnateData}};
    outfit->CachedUniqueEquipmentSaveDatas = {{"hat", hat->equipmentPosition}};
    outfit->Store();
  }

  // No call here names GARecords or BattlePassRewardSaves, yet kTree has entries for both: they
  // arise as side effects of the progress made below.
  void FillProgress() {
    const auto player = PlayerSaveData::NewSave();
    player->SetName("Ada");
    player->AddBattlePassExperience(120);
    // A share of one third is expected as 34, that is 33.3 of 100 rounded up.
    player->SaveCurrentHealth(1 / 3.f);
    player->JoinSeason(1'800'000'000'001);
    // This is 2^53 + 1, the first whole number that a double cannot hold. If the amount passed
    // through a double on the way to the store or back, it would end in 992.
    Wallet(CurrencyType::Gold)->ChangeAmount(9'007'199'254'740'993);
    // kTree lists Gold alone under "Currency", so a balance of Shard is expected to stay out of
    // the stored tree.
    Wallet(CurrencyType::Shard)->ChangeAmount(5);
    LevelSaveData::CreateNewSave(1, 2, "Home_2");
    EndGameSaveData::CreateNewSave(8)->SetToClear();
    TutorialSaveData::SkipOnboarding();
    // Called for its effect only: asking for the main mission creates the record that the tree
    // holds under "MainMission".
    MainMissionSaveData::GetSave();
    DailyMissionSaveData::CreateNewDailyMissionSave(100000)->MissionComplete();
    DailyMissionChestSaveData::Make(1)->SetToClaimed();
    Stored<MissionSaveData>("Mission");
    Stored<GameTimerSaveData>("Boost");
    Stored<UpgradeSaveData>("old");
    Stored<SkillSaveData>("old")->SetToEquip();
  }

  // The fold goes through the record types in the order given and calls Store on each record that
  // All returns for a type.
  template <class... Records>
  void StoreAgain() {
    (std::ranges::for_each(All<Records>(), &SaveRecord::Store), ...);
  }
  // The list has one type for each of the 22 categories in kTree. A type left out would go
  // unnoticed in the first test, where the old entries still stand, but would be missing in the
  // second, which empties the store first.
  void StoreEveryRecordAgain() {
    StoreAgain<PlayerSaveData, CurrencySaveData, EquipmentSaveData, TetrisEquipmentSaveData, UniqueEquipmentSaveData,
               ShopEquipmentSaveData, LevelSaveData, UpgradeSaveData, SkillSaveData, GameTimerSaveData, EndGameSaveData,
               GARecordSaveData, TetrisSlotSaveData, HeroSaveData, BattlePassRewardSaveData, TutorialSaveData, RuneSaveData,
               MissionSaveData, DailyMissionSaveData, MainMissionSaveData, DailyMissionChestSaveData, WardrobeSaveData>();
  }
};

TEST_F(SaveTree, HoldsEveryKindOfRecordUnderItsNamesAndReadsItBack) {
  FillEquipment();
  FillProgress();
  // Makes the checks below work on records that were read from the store and not on the objects
  // just filled.
  Reopen();
  EXPECT_THAT(Values(StoredTree()), testing::ContainerEq(Values(Json::Parse(kTree))));
  // The stored offer has no cooridnateData member, and it has to come back as an absent value, not
  // as cell (0, 0).
  EXPECT_FALSE(All<ShopEquipmentSaveData>().at(0)->cooridnateData);
  // The stored rune is only {"amount": 2}, so its tier of 5 has to be recovered from its key "5".
  EXPECT_EQ(All<RuneSaveData>().at(0)->GetMergeTier(), 5);

  // Whatever was not read back is lost by writing the records again.
  StoreEveryRecordAgain();
  EXPECT_THAT(Values(StoredTree()), testing::ContainerEq(Values(Json::Parse(kTree))));
}

TEST_F(SaveTree, KeepsWhatANewerGameStoredAtEveryDepthWhenTheRecordsAreStoredAgain) {
  // The hat in kTree names the rune word "Oath", so its row is supplied before the records are
  // loaded.
  Rows<RunewordData>(R"([{"Key": "Oath", "Runewords": "3;1", "Tier": 2}])");
  Json newer = Json::Parse(kTree);
  // Only the records are extended, not the root or the categories: a member added there would
  // stand where a category or a record is expected.
  for (auto& [category, records] : newer.Members())
    for (auto& [key, record] : records.Members()) record = WithNewerMembers(std::move(record));
  WriteStored("", newer.Dump());
  Reopen();
  // So that only what was read and written again is found.
  WriteStored("", "null");
  StoreEveryRecordAgain();
  EXPECT_THAT(Values(StoredTree()), testing::ContainerEq(Values(newer)));
}

}  // namespace
}  // namespace grimvale
