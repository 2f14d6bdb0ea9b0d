/*
 * Fits the spawn point to generated dungeons. Once the navmesh exists, a point counts itself into
 * the area's completion total and may then discard itself, for lying near the waypoint or the
 * start or by a roll against the area's density. Those that stay spawn on coming into view, or, as
 * ambushes, when the hero is close. The total has to match the points that are left, so a discard
 * takes back the count made on activation.
 */
#include "game/world/spawning/EnemySpawnPoint_RandomDungeon.h"

#include "engine/core/Random.h"
#include "engine/dungeon/BuiltLevel.h"
#include "engine/dungeon/Level.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/levels/Markers.h"

namespace grimvale {
namespace {

constexpr float kWaypointClearance = 8, kStartClearance = 12;
constexpr float kAmbushRoll = 0.8f, kAmbushDistance = 4, kAmbushRadius = 12, kAmbushSeconds = 3;

/// A room with an even side has no such tile.
bool IsCenterTile(const Room& room, Int2 tile) {
  Int2 low = tile, high = tile;
  for (const Int2 other : room.tiles) {
    low = glm::min(low, other);
    high = glm::max(high, other);
  }
  // Columns 4 to 6 sum to 10, which is twice 5, so 5 is the middle. Columns 4 to 7 sum to 11,
  // which is twice no whole number.
  return low + high == tile * 2;
}

}  // namespace

REGISTER_CLASS(EnemySpawnPoint_RandomDungeon);

void EnemySpawnPoint_RandomDungeon::Describe(Schema<EnemySpawnPoint_RandomDungeon>& schema) {
  schema.Extends<EnemySpawnPoint>();
  schema.Field("centerSphere", &EnemySpawnPoint_RandomDungeon::centerSphere);
  schema.Field("spawnSmokePrefab", &EnemySpawnPoint_RandomDungeon::spawnSmokePrefab);
}

void EnemySpawnPoint_RandomDungeon::SetToActivatedState() {
  isActivated = true;
  // Counted before the checks, because DiscardSpawnPoint subtracts one again.
  LevelManager::instance->totalAreaCompletion++;
  if (WaypointProximityCheck() || EntranceProximityCheck()) return DiscardSpawnPoint();
  SetAmbushPoint();
}

bool EnemySpawnPoint_RandomDungeon::WaypointProximityCheck() const {
  const GameObject* waypoint = LevelReferences::instance->CachedWaypoint;
  return waypoint && glm::distance(waypoint->Position(), Position()) < kWaypointClearance;
}

bool EnemySpawnPoint_RandomDungeon::EntranceProximityCheck() const {
  const StartPointMarker* start = LevelReferences::instance->startPointMarker;
  return start && glm::distance(start->Position(), Position()) < kStartClearance;
}

void EnemySpawnPoint_RandomDungeon::SetAmbushPoint() {
  const BuiltLevel* level = Object().GetComponentInParent<BuiltLevel>();
  const Int2 tile = LevelLayout::TileAt(Position());
  const Room* room = level ? level->GetLevel().layout.RoomAt(tile) : nullptr;
  if (!room) return;

  // One roll serves both cases. At a room's centre about one in five becomes an ambush and the
  // others stay ordinary points, whatever the density. Elsewhere a density of 30 keeps the point
  // for rolls up to 0.3, about three in ten.
  const float roll = Rng().Value();
  if (IsCenterTile(*room, tile)) {
    isAmbushPoint = roll > kAmbushRoll;
  } else if (roll > static_cast<float>(LevelManager::CurrentArea()->MonsterDensity) / 100.f) {
    DiscardSpawnPoint();
  }
  if (centerSphere) centerSphere->SetActive(isAmbushPoint);
}

void EnemySpawnPoint_RandomDungeon::DiscardSpawnPoint() {
  LevelManager::instance->totalAreaCompletion--;
  Object().Destroy();
}

void EnemySpawnPoint_RandomDungeon::Update() {
  if (!isActivated) return;
  // Both places are looked up afresh, so a waypoint that is set only after activation still clears
  // its surroundings.
  if (WaypointProximityCheck() || EntranceProximityCheck()) return DiscardSpawnPoint();
  if (!enemies.empty()) AlertGroupNearHero();
  if (spawned) return;
  // SpawnAll leaves spawned false when there is no group; sprung then keeps the ambush from being
  // tried again in the next frame.
  const bool isDue = isAmbushPoint ? !sprung && HeroIsWithin(kAmbushDistance) : IsPositionInCameraView(Position());
  if (!isDue || LevelManager::instance->AreaCompletionFull()) return;
  isAmbushPoint ? AmbushSpawn() : SpawnAll();
}

void EnemySpawnPoint_RandomDungeon::AmbushSpawn() {
  sprung = true;
  // The ring set in the scene and the random shift made by Start are both replaced, so the enemies
  // surround the point itself.
  maxDonut = kAmbushRadius;
  centerPoint = Position();
  SpawnAll();
  // An ambush is awake at once. This also sets the flag that stops Update from alerting the group
  // a second time.
  AlertGroup();
  // As a child it goes with the point, and so with the level.
  if (spawnSmokePrefab) GetScene().Instantiate(*spawnSmokePrefab, {&Object(), Position(), kNoRotation});
  Object().DestroyAfter(kAmbushSeconds);
}

}  // namespace grimvale
