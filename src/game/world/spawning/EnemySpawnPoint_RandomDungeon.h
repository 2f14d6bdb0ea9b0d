#pragma once

#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {

/// A spawn point of a generated dungeon. It keeps clear of the start and the waypoint, is thinned out by the area's density,
/// and at a room's centre may become an ambush.
class EnemySpawnPoint_RandomDungeon : public EnemySpawnPoint {
 public:
  static void Describe(Schema<EnemySpawnPoint_RandomDungeon>& schema);

  bool isAmbushPoint = false;

 private:
  void SetToActivatedState() override;
  void Update() override;

  bool WaypointProximityCheck() const;
  bool EntranceProximityCheck() const;
  void SetAmbushPoint();
  void DiscardSpawnPoint();
  void AmbushSpawn();

  /// Shown only on an ambush point.
  Ref<GameObject> centerSphere;
  /// The template of the smoke in which an ambush appears.
  Ref<GameObject> spawnSmokePrefab;
  bool sprung = false;
};

}  // namespace grimvale
