#pragma once

#include "game/world/modes/GameMode_WaveBase.h"

namespace grimvale {

/// Robots march on the tower at the origin, more and stronger with each wave.
class GameMode_TowerDefense : public GameMode_WaveBase {
 public:
  static void Describe(Schema<GameMode_TowerDefense>& schema);

  /// The robots of the wave with that index.
  static int SpawnRobotCount(int wave);

 private:
  void Enabled() override;
  void Update() override;
  void QuestFail() override;
  void StartWave() override;
  int GetLevel() const override { return currentWave * 2; }
  int WaveCount() const override { return MaxWave; }
  void SpawnRobot();

  /// The seconds between two waves.
  float gearRobotSpawnInterval = 5;
  /// The number of waves.
  int MaxWave = 30;
  float lastGearRobotSpawnTime = 0;
};

}  // namespace grimvale
