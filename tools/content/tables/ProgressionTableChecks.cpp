/*
 * Checks rewards, missions, battle pass tiers, upgrades and timers, and logs what breaks a rule.
 * Each row goes to the Check overload for its type, and missions and battle pass tiers look up
 * their reward rows to compare what is shown with what is granted. Rules about a whole table, such
 * as the daily draw and the rows that must exist, run afterwards. Chains of IDs are checked in two
 * parts: a row asks for its predecessor, and for missions the closing checks ask for row 0.
 */
#include <numeric>

#include "content/tables/TableCheck.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/BattlePassRewardsData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GetItemsData.h"
#include "game/data/tables/MissionData.h"
#include "game/data/tables/UpgradeData.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/clock/GameTimerData.h"

namespace grimvale {

namespace {

// Goes by the end of the enum's name, so RandomEquipment and HighUniqueEquipment match while Gold
// does not.
bool IsEquipment(const GetItem& item) { return EnumName(item.itemType).ends_with("Equipment"); }

// This is a list of what is allowed: a reward of a new item type is reported until its name is
// added here or starts with Enchant_.
bool GrantsSomething(ItemType type) {
  const std::string name = EnumName(type);
  return name.starts_with("Enchant_") ||
         IsOneOf(name, {"Gold", "Gems", "Key", "SilverKey", "MagicKey", "RandomEquipment", "RandomUniqueEquipment",
                        "RandomLowRunes", "RandomHighRunes", "LowUniqueEquipment", "HighUniqueEquipment", "MonthlyPet"});
}

/// Whether the list holds that type, and that much of it if an amount is given.
bool Grants(const GetItemsData& reward, ItemType type, std::optional<int> amount = {}) {
  // Without an amount the value is compared with itself, so the type alone decides. With one, a
  // single entry must match: Gold(30);Gold(20) does not grant 50 Gold.
  return std::ranges::any_of(GetItemsData::FetchGetItemList(reward.GetItems), [&](const GetItem& item) {
    return item.itemType == type && amount.value_or(item.value) == item.value;
  });
}

void Check(const GetItemsData& row) {
  const std::vector<GetItem> items = GetItemsData::FetchGetItemList(row.GetItems);
  // An entry that the parser does not return makes the counts differ: three entries written and
  // two read is an error.
  Expect(items.size() == Split(row.GetItems, ';').size(), row, "GetItems", "write ItemType(amount) entries");
  for (const GetItem& item : items)
    Expect(GrantsSomething(item.itemType) && item.value > 0, row, "GetItems", EnumName(item.itemType) + " would grant nothing");
}

void Check(const MissionData& row) {
  const MissionObjective objective = row.GetMissionObjective();
  using enum MissionObjective;
  Expect(objective != None && objective != CollectShards, row, "MissionObjective", "this cannot be completed");
  if (objective == DefeatEnemy) Expect(row.DataID.empty(), row, "DataID", "DefeatEnemy ignores it");
  if (objective == ReachArea || objective == FindWaypoint) Expect(FindRow<AreaData>(row.DataID), row, "DataID", "name an area");
  // An empty DataID is allowed here, unlike for areas, and stands for any boss.
  if (objective == DefeatBoss)
    Expect(row.DataID.empty() || FindRow<CharacterData>(row.DataID), row, "DataID", "name a character, or nobody");

  // Daily missions leave here, so the rules on gaps and rewards below hold for the main line
  // alone.
  if (row.IsDaily())
    return Expect(!row.GetMissionObjectiveText().empty(), row, "MissionObjective", "its daily title has no text");
  // The line is built with fresh save data, as no player's progress is at hand.
  const std::string line = row.GetMissionObjectiveDesc(MissionSaveData());
  Expect(!line.empty() && !Contains(line, "ADD TRANSLATION"), row, "MissionObjective",
         "its line on the mission panel has no text");
  // Each row asks only for the one before it, which together rules out gaps: with IDs 0, 1, 3 the
  // error is on 3.
  Expect(row.ID == 0 || FindRow<MissionData>(row.ID - 1), row, "ID", "the main line ends at the gap before it");
  if (const GetItemsData* reward = FindRow<GetItemsData>(row.GetItemsData)) {
    Expect(std::ranges::none_of(GetItemsData::FetchGetItemList(reward->GetItems), IsEquipment), row, "GetItemsData",
           "a full bag would lose this reward");
    // Type and amount must match the same entry of the reward, because the panel takes both from
    // the mission row.
    Expect(Grants(*reward, row.GetRewardType(), row.GetAmount), row, "GetAmount", "the panel would show what is not granted");
  }
}

void Check(const BattlePassRewardsData& row) {
  Expect(row.ID == 0 || FindRow<BattlePassRewardsData>(row.ID - 1), row, "ID", "tiers count up from 0");
  // Writing the row back to JSON gives its columns by name, so a column added later is covered
  // without a change here.
  const Json cells = RowType::Of<BattlePassRewardsData>().write(row);
  for (const auto& [column, cell] : cells.Members())
    Expect(column == "Key" || cell != Json(""), row, column, "every tier needs it");
  // The side's name is also the start of the column's name, which puts an error under
  // FreeRewardItemType or PremiumRewardItemType.
  for (const std::string side : {"Free", "Premium"}) {
    const bool isFree = side == "Free";
    const auto* reward = FindRow<GetItemsData>(isFree ? row.FreeReward : row.PremiumReward);
    const ItemType shown = GetItemsData::GetItemTypeFromString(isFree ? row.FreeRewardItemType : row.PremiumRewardItemType);
    // Only the type is compared here, not the amount, and a tier whose reward row is not found
    // skips the test.
    Expect(!reward || Grants(*reward, shown), row, side + "RewardItemType", "its reward holds none");
  }
}

void Check(const UpgradeData& row) {
  Expect(row.StatTag == row.Key, row, "StatTag", "it must be the row's key");
  for (const char* ending : {"_Name", "_Desc"}) ExpectTerm(row, "Key", "UpgradeView_" + row.Key + ending);
}

void Check(const GameTimerData& row) {
  Expect(row.GetTimeNeed() > 0, row, "Seconds", "a timer needs a period");
  Expect(!IsOneOf(row.Key, {"DailyJoinTime", "WeeklyJoinTime", "MonthlyJoinTime", "DailyMissionJoinTime", "BattlePassJoinTime",
                            "0", "1", "2", "3", "4"}),
         row, "Key", "the code keeps a timer of its own under this key");
  // These two follow the opposite rule from the pair below: MaxCount must be 0 here and above 0
  // there.
  if (IsOneOf(row.Key, {"Stamina", "MagicFind"}))
    Expect(row.MaxCount == 0 && row.CustomCondition, row, "CustomCondition", "a currency refill has this, and no MaxCount");
  if (IsOneOf(row.Key, {"DailyMagnetBoost", "ShopFreeShards"}))
    Expect(row.MaxCount > 0, row, "MaxCount", "it could never be used");
}

// Whatever six missions a player is given, their Experience must add up to 100. It is enough to
// test the six smallest values, since no other six can give less.
void CheckDailyDraw() {
  std::vector<int> experience;
  for (const MissionData* row : AllRows<MissionData>()) {
    if (row->IsDaily() && row->Available) experience.push_back(row->Experience);
  }
  std::ranges::sort(experience);
  // The size is tested first, as begin() + 6 would otherwise pass the end. Values of 15, 15, 15,
  // 15, 20, 20 and 50 pass with exactly 100; with another 15 in place of one 20 the sum is 95 and
  // fails.
  const bool enough = experience.size() >= 6 && std::reduce(experience.begin(), experience.begin() + 6) >= 100;
  Require(enough, "MissionData", "daily missions of which any six give 100 Experience");
}

}  // namespace

CONTENT_CHECK(ProgressionTables) {
  ForEachRow<GetItemsData, MissionData, BattlePassRewardsData, UpgradeData, GameTimerData>([](const auto& row) { Check(row); });
  CheckDailyDraw();
  RequireIDs<MissionData>(0, 0);
  RequireIDs<UpgradeData>(0, 4);
  RequireKeys<GameTimerData>({"Stamina", "MagicFind", "TetrisShopDaily", "MagnetBoost", "DailyMagnetBoost", "ShopFreeShards"});
  Require(std::ranges::count(AllRows<BattlePassRewardsData>(), "MonthlyPet", &BattlePassRewardsData::PremiumRewardItemType) > 0,
          "BattlePassRewardsData", "a MonthlyPet reward");
  // The names count from 1 up to and including DefaultNameCount, so raising that constant calls
  // for a new text.
  for (int name = 1; name <= PlayerSaveData::DefaultNameCount; name++) {
    const std::string term = fmt::format("DefaultName_{}", name);
    Require(!StringExtension::TranslateOr(term).empty(), "The text", term);
  }
}

}  // namespace grimvale
