#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class BossSpawnPoint;
class EndPointMarker;
class ExitPoint;
class Home;
class MajorPointOfInterest;
class StartPoint;
class StartPointMarker;

/// The places that matter in the current level. Its markers register here, and the steps of the build read them.
class LevelReferences : public Component {
 public:
  static void Describe(Schema<LevelReferences>& schema) {}

  void AddMajorPointOfInterest(MajorPointOfInterest& point);
  /// Also leads it to the next area.
  void SetExitPoint(ExitPoint& exit);
  /// Also builds the level's end there.
  void SetEndPointMarker(EndPointMarker& marker);
  void ClearAllReferences();

  static inline Ref<LevelReferences> instance;

  /// In the order of their registration: the first takes the dungeon entrance, the second the waypoint.
  std::vector<Ref<MajorPointOfInterest>> majorPointOfInterests;
  Ref<GameObject> CachedWaypoint;
  Ref<BossSpawnPoint> CachedBossSpawnPoint;
  Ref<StartPoint> startPoint;
  Ref<ExitPoint> exitPoint;
  Ref<StartPointMarker> startPointMarker;
  Ref<EndPointMarker> endPointMarker;
  Ref<Home> clonedHome;

 private:
  void Created() override { instance = this; }
};

}  // namespace grimvale
