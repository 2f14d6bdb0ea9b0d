#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

/// Now and then lets a kill bring up an offer of gold, gems or the magnet. It also shows the time spent in the area.
class RewardWithTimerManager : public Component {
 public:
  static constexpr const char* TimedReward_Gold = "TimedReward_Gold";
  static constexpr const char* TimedReward_Gems = "TimedReward_Gems";
  static constexpr const char* TimedReward_Magnet = "TimedReward_Magnet";
  static void Describe(Schema<RewardWithTimerManager>& schema);

  void RollSpawnRewards();
  void SpawnGoldReward() { Spawn(TimedReward_Gold); }
  void SpawnGemReward() { Spawn(TimedReward_Gems); }
  void SpawnMagnetReward() { Spawn(TimedReward_Magnet); }

  static inline Ref<RewardWithTimerManager> Instance;

 private:
  void Enabled() override;
  void Start() override { Instance = this; }
  void Update() override;
  void OnEnemyKilled();
  void Spawn(const char* offer);

  /// The offers' parent.
  Ref<GameObject> rectTransform;
  Ref<Text> playTimeText;
  int weightToGetMagnet = 50, weightToGetGolds = 50, weightToGetGems = 1, weightToGetNothing = 20;
  /// The least game time between two rolls, in seconds.
  float rewardInterval = 240;
  float lastRewardedTime = 0, areaEnteredTime = 0;
};

}  // namespace grimvale
