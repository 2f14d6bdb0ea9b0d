#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

NAMED_ENUM(GameMode, None, KillAll, SurviveWaves, CaveOfWonders, ClearWaves, TowerDefense);
NAMED_ENUM(GameModeCompleteEvent, None, SpawnReturnPortal, UnlockExitPoint);
NAMED_ENUM(EndPointType, None, Exit, Boss);
NAMED_ENUM(BossRoomType, None, ActBoss, EndBoss, MidActBoss);

/// One place in the world: a home, a hand-built level or a generated dungeon.
struct AreaData : IGameData {
  static void Describe(engine::Schema<AreaData>& schema);

  struct Route {
    bool incomplete = false;
    /// The destination comes last.
    std::vector<const AreaData*> areas;
  };

  /// The way between two areas, found by walking back from the destination.
  static Route GetAreaGPSPath(std::string_view currentAreaKey, std::string_view destinationAreaKey);
  /// Whether the tables hold an area of that act.
  static bool SomeAreaIsInAct(int act);

  grimvale::GameMode GetGameMode() const;
  grimvale::GameModeCompleteEvent GetGameModeCompleteEvent() const;
  grimvale::EndPointType GetEndPointType() const;
  grimvale::BossRoomType GetBossRoomType() const;
  const engine::Sprite* GetIcon() const;
  /// The areas listed in `DungeonEntrances` that pass their `SpawnChance` this time.
  std::vector<const AreaData*> GetDungeonEntranceDatas() const;

  /// Whether it has a waypoint, by which the map can reach it once found.
  bool HaveWaypoint = false;
  /// Whether a game saved here resumes in `PreviousAreaData` instead.
  bool IsSpecialDungeon = false;
  /// The key of the drop row of its enemies; blank for no drops.
  std::string DropItemsData;
  /// The generator's theme, in "DungeonGenerator/".
  std::string Theme;
  /// Whether its entrance costs dungeon keys, and how many.
  bool RequireDungeonKey = false;
  int DungeonKeyNeed = 0;
  /// Whether it is built from `PrefabPath` rather than generated.
  bool HandCrafted = false;
  /// Unused.
  bool CanWalkback = false;
  /// The template of a hand-built level.
  std::string PrefabPath;
  /// A GameMode.
  std::string GameMode;
  /// The GameModeCompleteEvent that follows when that mode is won.
  std::string GameModeCompleteEvent;
  /// The percent of a generated dungeon's spawn points that are used.
  int MonsterDensity = 0;
  /// The keys of the areas before and after it.
  std::string PreviousAreaData;
  std::string NextAreaData;
  /// The size of the light round the hero.
  int LightRadius = 0;
  /// Whether it is a home.
  bool IsHome = false;
  /// The act that it belongs to.
  int Act = 0;
  /// The level of its enemies in world tier 0.
  int AreaLevel = 0;
  /// The percent chance that GetDungeonEntranceDatas offers it.
  int SpawnChance = 0;
  /// The key of the area behind its dungeon entrance.
  std::string DungeonEntrances;
  /// The template of the entrance that leads to it.
  std::string DungeonEntrancePrefabPath;
  /// An EndPointType.
  std::string EndPointType;
  /// The templates of its start and its end.
  std::string StartPointPrefabPath;
  std::string EndPointPrefabPath;
  /// The character key of the boss at its end.
  std::string BossPool;
  /// A sprite in "StageIcons/".
  std::string AreaIconPath;
  /// A list of area ids. Clearing any of them opens it on the end-game map.
  std::string Prerequisites;
  /// A BossRoomType.
  std::string BossRoomType;
  /// 1 plays the boss music.
  int MusicID = 0;
};

}  // namespace grimvale
