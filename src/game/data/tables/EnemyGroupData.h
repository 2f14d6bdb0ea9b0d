#pragma once

#include <vector>

#include "game/data/tables/IGameData.h"

namespace grimvale {

struct CharacterData;

/// One enemy of a mix.
struct EnemySpawnData {
  const CharacterData* character = nullptr;
  float weight = 0;
};

/// A weighted mix of enemies with a spawn budget.
struct EnemyGroupData : IGameData {
  static void Describe(engine::Schema<EnemyGroupData>& schema);

  /// Reads an `EnemyGroup` cell. What is malformed, unknown or no enemy is logged and left out.
  static std::vector<EnemySpawnData> GetSpawnDatas(std::string_view enemyGroup);
  bool IsValidForArea(std::string_view currentAreaKey) const;

  /// Character keys with their weights: `Skeleton(3);Archer(1.5)`.
  std::string EnemyGroup;
  /// A list of the keys of the areas where it spawns.
  std::string Areas;
  /// Enemies are spawned while their summed `BioMass` stays within this.
  int MaxBioMass = 0;
  /// Seconds between waves in SurviveWaves.
  int SpawnInterval = 0;
  /// Unused.
  int EnemyLevel = 0;
};

}  // namespace grimvale
