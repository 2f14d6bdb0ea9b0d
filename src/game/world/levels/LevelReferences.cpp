/*
 * Collects the places that markers report while a level is being built, and fills some of them at
 * once. An exit is bound to the next area's row, and an end point gets its prefab, its boss or a
 * closing placeholder, all read from LevelManager's current area. That area must therefore be set
 * before any marker starts. TearDownLevel empties the record before the next level is generated.
 */
#include "game/world/levels/LevelReferences.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/TemplateNames.h"
#include "game/world/levels/Home.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/Markers.h"
#include "game/world/props/AreaSwitcher.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {

REGISTER_CLASS(LevelReferences);

void LevelReferences::AddMajorPointOfInterest(MajorPointOfInterest& point) { majorPointOfInterests.emplace_back(&point); }

void LevelReferences::SetExitPoint(ExitPoint& exit) {
  exitPoint = &exit;
  exit.BindAreaData(FindRow<AreaData>(LevelManager::CurrentArea()->NextAreaData));
}

void LevelReferences::SetEndPointMarker(EndPointMarker& marker) {
  endPointMarker = &marker;
  const auto build = [&](std::string_view name) {
    GetScene().Instantiate(name, {&marker.Object(), marker.Position(), marker.Object().Rotation()});
  };
  const AreaData& area = *LevelManager::CurrentArea();
  // With no next area, a generated dungeon gets the placeholder alone, and neither end prefab nor
  // boss is made.
  if (Trim(area.NextAreaData).empty() && !area.HandCrafted) return build(named::ComingSoon);

  const EndPointType type = area.GetEndPointType();
  // The two tests are not exclusive: a Boss end gets its prefab and the enemy at the same spot.
  if (type != EndPointType::None) build(area.EndPointPrefabPath);
  if (type == EndPointType::Boss) EnemySpawnPoint::DynamicSpawnEnemy(area.BossPool, area.AreaLevel, marker.Position());
}

void LevelReferences::ClearAllReferences() {
  // The home is destroyed here, while the other entries are only forgotten.
  if (clonedHome) clonedHome->Object().Destroy();
  majorPointOfInterests.clear();
  CachedWaypoint = nullptr;
  CachedBossSpawnPoint = nullptr;
  startPoint = nullptr;
  exitPoint = nullptr;
  startPointMarker = nullptr;
  endPointMarker = nullptr;
  clonedHome = nullptr;
}

}  // namespace grimvale
