#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Asks for a video's reward, and tells its bindings how that went.
class RewardVideoHandler : public Component {
 public:
  static void Describe(Schema<RewardVideoHandler>& schema);

  virtual void PlayRewardedVideo();

  /// The placement's name.
  std::string KEY = "Default";
  Event<> OnVideoCompleted, OnVideoFailed;

 protected:
  virtual void RewardVideoCompleted();
  virtual void RewardVideoFailed() { OnVideoFailed.Raise(); }
};

}  // namespace grimvale
