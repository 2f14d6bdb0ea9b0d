/*
 * Binds the world's area rows to their table columns and answers questions about them. Most cells
 * stay as raw text in the row and are interpreted when a getter asks, so a mistyped mode or room
 * type shows up as None at use rather than as an error. Areas refer to one another by key, and
 * both the route search and the entrance roll resolve those keys through FindRow, skipping or
 * stopping at a key that gives no row.
 */
#include "game/data/tables/AreaData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/Icons.h"

namespace grimvale {

using namespace engine;

void AreaData::Describe(Schema<AreaData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("HaveWaypoint", &AreaData::HaveWaypoint);
  schema.Field("IsSpecialDungeon", &AreaData::IsSpecialDungeon);
  schema.Field("DropItemsData", &AreaData::DropItemsData);
  schema.Field("Theme", &AreaData::Theme);
  schema.Field("RequireDungeonKey", &AreaData::RequireDungeonKey);
  schema.Field("DungeonKeyNeed", &AreaData::DungeonKeyNeed);
  schema.Field("HandCrafted", &AreaData::HandCrafted);
  schema.Field("CanWalkback", &AreaData::CanWalkback);
  schema.Field("PrefabPath", &AreaData::PrefabPath);
  schema.Field("GameMode", &AreaData::GameMode);
  schema.Field("GameModeCompleteEvent", &AreaData::GameModeCompleteEvent);
  schema.Field("MonsterDensity", &AreaData::MonsterDensity);
  schema.Field("PreviousAreaData", &AreaData::PreviousAreaData);
  schema.Field("NextAreaData", &AreaData::NextAreaData);
  schema.Field("LightRadius", &AreaData::LightRadius);
  schema.Field("IsHome", &AreaData::IsHome);
  schema.Field("Act", &AreaData::Act);
  schema.Field("AreaLevel", &AreaData::AreaLevel);
  schema.Field("SpawnChance", &AreaData::SpawnChance);
  schema.Field("DungeonEntrances", &AreaData::DungeonEntrances);
  schema.Field("DungeonEntrancePrefabPath", &AreaData::DungeonEntrancePrefabPath);
  schema.Field("EndPointType", &AreaData::EndPointType);
  schema.Field("StartPointPrefabPath", &AreaData::StartPointPrefabPath);
  schema.Field("EndPointPrefabPath", &AreaData::EndPointPrefabPath);
  schema.Field("BossPool", &AreaData::BossPool);
  schema.Field("AreaIconPath", &AreaData::AreaIconPath);
  schema.Field("Prerequisites", &AreaData::Prerequisites);
  schema.Field("BossRoomType", &AreaData::BossRoomType);
  schema.Field("MusicID", &AreaData::MusicID);
}

// Scans the rows on each call and stops at the first match, so an act without rows costs a full
// pass.
bool AreaData::SomeAreaIsInAct(int act) {
  return std::ranges::any_of(AllRows<AreaData>(), [act](const AreaData* area) { return area->Act == act; });
}

// Follows PreviousAreaData back from the destination until it meets the current area. With C after
// B after A, a route from A to C grows as C, then B C, then A B C, and is returned as complete
// with both ends included. Equal keys give an empty route that is not marked incomplete, so
// callers must not take an empty list for a failure. If the chain ends or loops first, the areas
// gathered so far come back marked incomplete.
AreaData::Route AreaData::GetAreaGPSPath(std::string_view currentAreaKey, std::string_view destinationAreaKey) {
  if (currentAreaKey == destinationAreaKey) {
    LogInfo("YOU ARE AT DESTINATION!");
    return {};
  }
  std::vector<const AreaData*> areas;
  const AreaData* area = FindRow<AreaData>(destinationAreaKey);
  // Meeting an area again means that the chain loops.
  while (area && std::ranges::find(areas, area) == areas.end()) {
    // Inserting at the front turns the backward walk into travel order. It comes before the key
    // test so that the current area is part of the finished route.
    areas.insert(areas.begin(), area);
    if (area->Key == currentAreaKey) return {false, areas};
    if (area->PreviousAreaData.empty()) LogWarning("No PreviousAreaData found for {}. Path may be incomplete.", area->Key);
    area = FindRow<AreaData>(area->PreviousAreaData);
  }
  LogWarning("Could not find a valid path from {} to {}.", currentAreaKey, destinationAreaKey);
  return {true, areas};
}

// Inside the class the plain name GameMode means the text field, so the enum has to be written
// with its namespace. The three getters below do the same for their own fields.
grimvale::GameMode AreaData::GetGameMode() const { return EnumCellIgnoringCase<grimvale::GameMode>(GameMode); }

grimvale::GameModeCompleteEvent AreaData::GetGameModeCompleteEvent() const {
  return EnumCellIgnoringCase<grimvale::GameModeCompleteEvent>(GameModeCompleteEvent);
}

grimvale::EndPointType AreaData::GetEndPointType() const { return EnumCellIgnoringCase<grimvale::EndPointType>(EndPointType); }

grimvale::BossRoomType AreaData::GetBossRoomType() const { return EnumCellIgnoringCase<grimvale::BossRoomType>(BossRoomType); }

const Sprite* AreaData::GetIcon() const { return LoadIcon("StageIcons/", AreaIconPath); }

// Rolls afresh on each call, so two calls can give different entrances; a caller that needs a
// stable set must keep the result. A key listed twice is rolled twice and can appear twice.
std::vector<const AreaData*> AreaData::GetDungeonEntranceDatas() const {
  std::vector<const AreaData*> entrances;
  if (IsBlank(DungeonEntrances)) return entrances;
  for (const std::string& key : Split(DungeonEntrances, ';')) {
    const AreaData* area = FindRow<AreaData>(key);
    // Drawn before the row is checked, so each key uses up one random number even when it names no
    // area. A SpawnChance of 25 becomes 0.25, and a roll of 0.2 lets the area in.
    const float roll = Rng().Value();
    if (area && roll <= static_cast<float>(area->SpawnChance) / 100.f) entrances.push_back(area);
  }
  return entrances;
}

}  // namespace grimvale
