#pragma once

#include "game/services/video/RewardVideoHandler.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace grimvale {

/// A video offer that drains away unless it is taken. Taking it pauses the game until the reward arrives.
class RewardVideoHandler_BioMassReward : public RewardVideoHandler {
 public:
  static void Describe(Schema<RewardVideoHandler_BioMassReward>& schema);

  void PlayRewardedVideo() override;

 protected:
  void Enabled() override;
  void Start() override;
  void RewardVideoCompleted() override;
  void RewardVideoFailed() override;

 private:
  void Update() override;
  void ResumeAndLeave();

  Ref<Button> button;
  /// Shows the time that is left. Without it the offer stays.
  Ref<Image> fillBar;
  /// Hidden once the reward has arrived.
  Ref<GameObject> root;
  /// In seconds of game time.
  float fillDuration = 15;

  float timer = 0;
  bool isFilling = false, rewardVideoPressed = false;
};

}  // namespace grimvale
