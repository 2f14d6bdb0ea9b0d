#pragma once

#include "engine/core/Task.h"
#include "game/services/video/RewardVideoHandler_BioMassReward.h"

namespace engine {
class Text;
}

namespace grimvale {

/// The offer of a magnet boost: for a video while the day's allowance lasts, then for gems.
class GetMagnetBoost : public RewardVideoHandler_BioMassReward {
 public:
  static void Describe(Schema<GetMagnetBoost>& schema);

  void PlayRewardedVideo() override;
  /// The video's reward: uses up a free boost.
  void GetBoost();
  void InvokeGetBoost() { GetBoost(); }

 private:
  void Enabled() override;
  void RefreshView();
  Task<> BuyBoost();

  Ref<Text> countRemainText, gemCostText;
  Ref<GameObject> rewardVideoIcon;
  /// A purchase is waiting for the server.
  bool buying = false;
};

}  // namespace grimvale
