/*
 * Builds a level under a container, either from one finished template or through a random dungeon
 * generator, and then tells the caller. Both ways are routines spread over several frames, and
 * both place the start point last. LevelReferences is the shared state: the steps read markers and
 * points of interest from it, and leave there the home, waypoint and start point they make. A
 * missing template does not stop the routine, so the callback still comes.
 */
#include "game/world/generators/LevelGenerator.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/dungeon/DungeonGenerator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/TemplateNames.h"
#include "game/world/levels/Home.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/levels/Markers.h"
#include "game/world/props/DungeonEntrance.h"

namespace grimvale {
namespace {

/// The component of that class on a template's root, if there are both.
template <class T>
const T* FindPrefab(Scene& scene, std::string_view name) {
  // The result belongs to the template, so callers instantiate it and do not use it in place.
  const GameObject* prefab = scene.GetAssets().FindTemplate(name);
  return prefab ? prefab->GetComponent<T>() : nullptr;
}

}  // namespace

REGISTER_CLASS(LevelGenerator_HandCraft);
REGISTER_CLASS(LevelGenerator_RandomDungeon);

void LevelGenerator::Describe(Schema<LevelGenerator>& schema) { schema.Field("levelContainer", &LevelGenerator::levelContainer); }

void LevelGenerator::BuildDungeon(const AreaData& area, std::function<void()> callback) {
  // Returns before the level is complete, so work that needs the level belongs in the callback.
  // The routine holds the address of the row, which must stay valid until then.
  StartRoutine(ConstructDungeon(&area, std::move(callback)));
}

void LevelGenerator::BuildStartPoint(const AreaData& area) {
  LevelReferences& references = *LevelReferences::instance;
  const StartPoint* prefab = FindPrefab<StartPoint>(GetScene(), area.StartPointPrefabPath);
  if (!prefab || !references.startPointMarker) return;
  GameObject& marker = references.startPointMarker->Object();
  // The start point becomes a child of the marker and takes its position and rotation.
  references.startPoint = &GetScene().Instantiate(*prefab, {&marker, marker.Position(), marker.Rotation()});
  references.startPoint->BindAreaData(FindRow<AreaData>(area.PreviousAreaData));
}

void LevelGenerator_HandCraft::Describe(Schema<LevelGenerator_HandCraft>& schema) { schema.Extends<LevelGenerator>(); }

Routine LevelGenerator_HandCraft::ConstructDungeon(const AreaData* area, std::function<void()> callback) {
  if (!area->IsHome) LogInfo("BUILD HAND CRAFTED LEVEL");
  if (const GameObject* prefab = GetScene().GetAssets().FindTemplate(area->PrefabPath)) {
    GameObject& level = GetScene().Instantiate(*prefab, levelContainer.Get());
    if (area->IsHome) LevelReferences::instance->clonedHome = level.GetComponent<Home>();
  } else {
    LogError("Failed to load hand-crafted prefab at path: {}", area->PrefabPath);
  }
  // The start point hangs from a marker read out of LevelReferences, so it waits until the level
  // has been in place for a frame.
  co_await NextFrame{};
  BuildStartPoint(*area);
  co_await NextFrame{};
  // Calling an empty std::function throws, and the check lets a caller pass none.
  if (callback) callback();
}

void LevelGenerator_RandomDungeon::Describe(Schema<LevelGenerator_RandomDungeon>& schema) { schema.Extends<LevelGenerator>(); }

Routine LevelGenerator_RandomDungeon::ConstructDungeon(const AreaData* area, std::function<void()> callback) {
  // The dungeon comes first, because the waypoint and the entrance both stand on its points of
  // interest.
  Generate(*area);
  co_await NextFrame{};
  if (area->HaveWaypoint) PlaceWaypoint();
  co_await NextFrame{};
  PlaceDungeonEntrance(*area);
  co_await NextFrame{};
  BuildStartPoint(*area);
  co_await NextFrame{};
  if (callback) callback();
}

void LevelGenerator_RandomDungeon::Generate(const AreaData& area) {
  LogInfo("BUILD RANDOM DUNGEON");
  // The earlier generator goes even if the new theme turns out to have no template.
  if (cachedDungeonGenerator) cachedDungeonGenerator->Object().Destroy();
  // The theme "Crypt" asks for the template "DungeonGenerator/Crypt".
  const auto* prefab = FindPrefab<DungeonGenerator>(GetScene(), "DungeonGenerator/" + area.Theme);
  if (!prefab) return LogError("There is no dungeon generator for the theme {}.", area.Theme);
  cachedDungeonGenerator = &GetScene().Instantiate(*prefab, {&Object()});
  cachedDungeonGenerator->Build(*levelContainer, Rng().Next());
}

void LevelGenerator_RandomDungeon::PlaceWaypoint() {
  LevelReferences& references = *LevelReferences::instance;
  const auto& points = references.majorPointOfInterests;
  // Points are taken by index: 0 is for the entrance to the next dungeon and 1 for the waypoint. A
  // level with a single point can therefore have an entrance but no waypoint.
  if (points.size() < 2) return LogWarning("[ConstructDungeon] Not enough points of interest for waypoint placement");
  if (!points[1]) return LogError("[ConstructDungeon] Second point of interest is null");
  references.CachedWaypoint = &GetScene().Instantiate(named::Waypoint, {levelContainer, points[1]->Position()});
}

void LevelGenerator_RandomDungeon::PlaceDungeonEntrance(const AreaData& area) {
  const auto& points = LevelReferences::instance->majorPointOfInterests;
  const AreaData* behind = FindRow<AreaData>(area.DungeonEntrances);
  // An area with no row behind it simply gets no entrance, and nothing is logged.
  if (!behind || points.empty() || !points[0]) return;
  if (const auto* prefab = FindPrefab<DungeonEntrance>(GetScene(), behind->DungeonEntrancePrefabPath)) {
    // The entrance is bound to the area it leads to, not to the one being built.
    GetScene().Instantiate(*prefab, {levelContainer, points[0]->Position()}).BindAreaData(behind);
  }
}

}  // namespace grimvale
