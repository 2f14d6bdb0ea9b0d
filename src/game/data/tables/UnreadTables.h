#pragma once

#include "game/data/tables/MissionData.h"

// Records that nothing in the game reads. All but EquipmentTypeData have a table, which is loaded like any other.
namespace grimvale {

struct DailyMissionData : MissionData {
  static void Describe(engine::Schema<DailyMissionData>& schema);
};

struct EndGameAreaData : IGameData {
  static void Describe(engine::Schema<EndGameAreaData>& schema);

  int MonsterDensity = 0;
  int ThemeID = 0;
  std::string AreaIconPath;
  std::string Prerequisites;
};

struct QuestData : IGameData {
  static void Describe(engine::Schema<QuestData>& schema);

  std::string Destination;
};

struct SurvivalDungeonData : IGameData {
  static void Describe(engine::Schema<SurvivalDungeonData>& schema);

  std::string EnemyGroup;
  int MaxBioMass = 0;
  int SpawnInterval = 0;
  int EnemyLevel = 0;
};

struct EquipmentTypeData : IGameData {};

}  // namespace grimvale
