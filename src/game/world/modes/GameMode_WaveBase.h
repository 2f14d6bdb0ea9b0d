#pragma once

#include "game/world/modes/GameModeBase.h"

namespace engine {
class Image;
}

namespace grimvale {

/// A quest in which each of the area's enemy groups is one wave. Winning it does what the area's row says.
class GameMode_WaveBase : public GameModeBase {
 public:
  /// The quest is won in an area whose way on is blocked.
  static inline Event<> InvokeUnlockExitPoint;

 protected:
  static constexpr int kWaveBioMass = 50;

  void QuestStart() override;
  void QuestComplete() override;
  void SetEnemyInitState(Enemy& enemy) override;
  virtual void StartWave();
  /// The enemy is off the list by now. It is given in place of the killing message, which a death may lack.
  virtual void OnEnemyDeath(Enemy& enemy) { CompleteIfAllAreBeaten(); }
  virtual int WaveCount() const { return static_cast<int>(waveGroupDatas.size()); }
  void CompleteIfAllAreBeaten();
  void ShowWaveCounter();

  /// From 0.
  int currentWave = 0;
  std::vector<const EnemyGroupData*> waveGroupDatas;
};

/// Each wave comes when the one before it is dead.
class GameMode_ClearWaves : public GameMode_WaveBase {
 private:
  int GetMaxBioMass() const override { return kWaveBioMass; }
  void OnEnemyDeath(Enemy& enemy) override;
};

/// The waves come by the clock, whatever the player has killed.
class GameMode_SurviveWaves : public GameMode_WaveBase {
 public:
  static void Describe(Schema<GameMode_SurviveWaves>& schema);

 private:
  int GetMaxBioMass() const override { return kWaveBioMass; }
  void QuestStart() override;
  void StartWave() override;
  void Update() override;

  /// Fills until the next wave.
  Ref<Image> fillRing;
  float timeElapsed = 0;
};

}  // namespace grimvale
