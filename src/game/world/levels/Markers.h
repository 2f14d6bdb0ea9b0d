#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class LevelReferences;

/// A place in a level that makes itself known to the build when it starts.
class LevelMarker : public Component {
 public:
  static void Describe(Schema<LevelMarker>& schema) {}

 private:
  void Start() override;
  virtual void Register(LevelReferences& references) = 0;
};

/// Where the start point is made.
class StartPointMarker : public LevelMarker {
 public:
  static void Describe(Schema<StartPointMarker>& schema) {}

 private:
  void Register(LevelReferences& references) override;
};

/// Where the exit or the boss is made.
class EndPointMarker : public LevelMarker {
 public:
  static void Describe(Schema<EndPointMarker>& schema) {}

 private:
  void Register(LevelReferences& references) override;
};

/// Where the boss of a hand-crafted area stands, and which way he faces.
class BossSpawnPoint : public LevelMarker {
 public:
  static void Describe(Schema<BossSpawnPoint>& schema) {}

 private:
  void Register(LevelReferences& references) override;
};

/// Room in a generated dungeon for the dungeon entrance or the waypoint.
class MajorPointOfInterest : public LevelMarker {
 public:
  static void Describe(Schema<MajorPointOfInterest>& schema) {}

 private:
  void Register(LevelReferences& references) override;
};

}  // namespace grimvale
