/*
 * Checks areas, enemy groups, characters and drop rows, and how they refer to each other. An area
 * gets the common rules first; then a home gets its own few, and any other area goes on to the
 * rules for fighting. Errors are placed on the row that needs the edit, which may be an enemy
 * group or a dungeon and not the area being checked. The rows that must exist by key or ID are
 * asked for at the end.
 */
#include "content/tables/TableCheck.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/DropItemsData.h"
#include "game/data/tables/EnemyGroupData.h"

namespace grimvale {

namespace {

constexpr int kEventDungeonID = 400;

// Follows PreviousAreaData until it meets a home; a home itself succeeds at once, and an unknown
// key ends the walk with false.
bool LeadsHome(const AreaData* area) {
  // The step limit ends a walk that goes in circles, such as A to B to A. It cuts no valid chain
  // short, because a chain without a repeat has at most as many areas as the table has rows.
  for (size_t steps = AllRows<AreaData>().size(); area && steps > 0; steps--) {
    if (area->IsHome) return true;
    area = FindRow<AreaData>(area->PreviousAreaData);
  }
  return false;
}

void CheckFightingArea(const AreaData& row) {
  Expect(LeadsHome(&row), row, "PreviousAreaData", "the chain must lead back to a home, or the area cannot be resumed");
  Expect(row.HandCrafted || !row.Theme.empty(), row, "Theme", "a generated area needs one");
  const auto groups = FilterRows<EnemyGroupData>([&](const EnemyGroupData& group) { return group.IsValidForArea(row.Key); });
  Expect(!groups.empty() || row.HandCrafted, row, "Key", "no enemy group lists it in its Areas");
  // Together with the BossPool rule in Check, this keeps the Boss end point from hand-crafted
  // fighting areas altogether: with a pool it fails here, and without one it fails there.
  Expect(!row.HandCrafted || row.BossPool.empty() || row.GetEndPointType() != EndPointType::Boss, row, "EndPointType",
         "a hand-crafted area would get its boss twice");

  const GameMode mode = row.GetGameMode();
  if (mode == GameMode::SurviveWaves || mode == GameMode::ClearWaves) {
    Expect(row.GetGameModeCompleteEvent() != GameModeCompleteEvent::None, row, "GameModeCompleteEvent",
           "there is no way out without one");
    // Stricter than the rule above: in the wave modes even a hand-crafted area needs a group.
    Expect(!groups.empty(), row, "Key", "no enemy group gives it a wave");
  }
  if (mode == GameMode::SurviveWaves) {
    // The error goes to the group's row, so a group that serves several such areas is reported for
    // each of them.
    for (const EnemyGroupData* group : groups)
      Expect(group->SpawnInterval >= 2, *group, "SpawnInterval", "waves need more than 1.5 seconds");
  }
  if (mode == GameMode::CaveOfWonders) {
    const DropItemsData* drops = FindRow<DropItemsData>(row.Key);
    // The pointer is tested first, so a missing drop row and a row without the flag give the same
    // error.
    Expect(drops && drops->SkipGoldCollect, row, "Key",
           "it needs a drop row of this key with SkipGoldCollect, or its gold is paid twice");
    ExpectTerm(row, "Key", row.Key + "_DungeonResult");
  }
}

void Check(const AreaData& row) {
  // An equality of two tests, so it fails both for a home with another key and for a Home key on
  // an area that is no home. Case is ignored here.
  Expect(row.IsHome == ToLower(row.Key).starts_with("home"), row, "IsHome",
         "homes, and only homes, have keys that start with Home");
  // The two sides must differ: a hand-crafted area has a prefab path, and a generated one has
  // none.
  Expect(row.HandCrafted != row.PrefabPath.empty(), row, "HandCrafted", "it must agree with PrefabPath");
  Expect(row.LightRadius > 0, row, "LightRadius", "the hero would stand in the dark");
  Expect(!row.StartPointPrefabPath.empty(), row, "StartPointPrefabPath", "every area needs one");
  if (row.GetEndPointType() != EndPointType::None)
    Expect(!row.EndPointPrefabPath.empty(), row, "EndPointPrefabPath", "its EndPointType builds one at the end marker");
  if (row.GetEndPointType() == EndPointType::Boss)
    Expect(!row.BossPool.empty(), row, "BossPool", "its EndPointType spawns the boss at the end marker");
  ExpectTerm(row, "Key", row.Key + "_Name");
  ExpectTerm(row, "Key", "AreaName_" + row.Key);
  if (row.RequireDungeonKey) ExpectTerm(row, "RequireDungeonKey", row.Key + "_Rule_1");
  // The entrance's prefab belongs to the dungeon, so the error is placed on the dungeon's row and
  // the message names the area that leads there.
  if (const AreaData* dungeon = FindRow<AreaData>(row.DungeonEntrances)) {
    Expect(!dungeon->DungeonEntrancePrefabPath.empty(), *dungeon, "DungeonEntrancePrefabPath",
           row.Key + " has an entrance to it");
  }
  if (row.ID == kEventDungeonID) {
    Expect(row.HandCrafted && row.IsSpecialDungeon && row.PreviousAreaData == "Home_0", row, "ID",
           "the event dungeon is hand-crafted, special, and follows Home_0");
  }
  // Homes skip the fighting rules, and fighting areas skip the three home rules below.
  if (!row.IsHome) return CheckFightingArea(row);
  // Exact, including case: act 2 needs the key Home_2.
  Expect(row.Key == fmt::format("Home_{}", row.Act), row, "Act", "a home's key ends in its act");
  Expect(row.HaveWaypoint, row, "HaveWaypoint", "a home needs one");
  Require(!row.NextAreaData.empty(), "AreaData", "the NextAreaData of " + row.Key);
}

void Check(const EnemyGroupData& row) {
  const std::vector<CallEntry> entries = CallEntries(row.EnemyGroup);
  Expect(entries.size() == Split(row.EnemyGroup, ';').size(), row, "EnemyGroup", "write Character(weight) entries");
  for (const auto& [key, weight] : entries) {
    const CharacterData* character = FindRow<CharacterData>(key);
    Expect(character && !character->PrefabPath.empty(), row, "EnemyGroup",
           fmt::format("CharacterData has no row {} with a template", key));
    // A weight that is no number is read as 0 and fails like a real 0.
    Expect(ParseFloat(weight).value_or(0) > 0, row, "EnemyGroup", fmt::format("{} needs a weight above 0", key));
  }
  Expect(row.MaxBioMass > 0, row, "MaxBioMass", "it would spawn nothing");
}

/// An enemy that no group lists is never met, unless the code itself spawns it by name.
void CheckMet(const CharacterData& row) {
  // Bosses and characters without biomass are exempt as well, since they are not expected in a
  // group's list.
  if (row.TargetTag != "Enemy" || row.IsBoss || row.BioMass <= 0 || IsOneOf(row.Key, {"Eyeball", "AbyssMech"})) return;
  const bool listed = std::ranges::any_of(AllRows<EnemyGroupData>(), [&](const EnemyGroupData* group) {
    // Compares whole names of parsed entries, so a key that is merely part of a longer one does
    // not count as listed.
    return std::ranges::any_of(CallEntries(group->EnemyGroup), [&](const CallEntry& entry) { return entry.name == row.Key; });
  });
  Expect(listed, row, "Key", "no enemy group lists it, so no player meets it");
}

}  // namespace

CONTENT_CHECK(WorldTables) {
  for (const AreaData* row : AllRows<AreaData>()) Check(*row);
  for (const EnemyGroupData* row : AllRows<EnemyGroupData>()) Check(*row);
  for (const CharacterData* row : AllRows<CharacterData>()) CheckMet(*row);
  for (const DropItemsData* row : AllRows<DropItemsData>())
    Expect(row->ShardChance == 0, *row, "ShardChance", "shards are never stored");
  RequireKeys<AreaData>({"Home_0", "Home_1", "Home_2", "Home_3", "Home_99", "Forest1", "Farm1"});
  RequireIDs<AreaData>(kEventDungeonID, kEventDungeonID);
  RequireKeys<DropItemsData>({"EliteDropData"});
}

}  // namespace grimvale
