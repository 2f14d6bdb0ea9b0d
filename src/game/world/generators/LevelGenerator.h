#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class DungeonGenerator;
}

namespace grimvale {

struct AreaData;

/// Raises an area's level in steps that lie a frame apart.
class LevelGenerator : public Component {
 public:
  static void Describe(Schema<LevelGenerator>& schema);

  /// The first step runs inside the call. The callback follows the last.
  void BuildDungeon(const AreaData& area, std::function<void()> callback);

 protected:
  virtual Routine ConstructDungeon(const AreaData* area, std::function<void()> callback) = 0;
  void BuildStartPoint(const AreaData& area);

  /// The level manager's container.
  Ref<GameObject> levelContainer;
};

/// Builds the level that the area's `PrefabPath` names.
class LevelGenerator_HandCraft : public LevelGenerator {
 public:
  static void Describe(Schema<LevelGenerator_HandCraft>& schema);

 private:
  Routine ConstructDungeon(const AreaData* area, std::function<void()> callback) override;
};

/// Generates a new level from the area's `Theme` at every visit.
class LevelGenerator_RandomDungeon : public LevelGenerator {
 public:
  static void Describe(Schema<LevelGenerator_RandomDungeon>& schema);

 private:
  Routine ConstructDungeon(const AreaData* area, std::function<void()> callback) override;
  void Generate(const AreaData& area);
  void PlaceWaypoint();
  void PlaceDungeonEntrance(const AreaData& area);

  Ref<DungeonGenerator> cachedDungeonGenerator;
};

}  // namespace grimvale
