/*
 * Stands in for an ad: it raises the black screen, waits in real time and then answers the request
 * with its reward callback. The callbacks lie in fields between ShowRewardVideo and the end of the
 * routine.
 */
#include "game/services/video/RewardVideoManager.h"

#include "engine/scene/Schema.h"
#include "game/interface/UIController.h"

namespace grimvale {

REGISTER_CLASS(RewardVideoManager);

void RewardVideoManager::Describe(Schema<RewardVideoManager>& schema) {
  schema.Field("simulateShowAdRealTimeSeconds", &RewardVideoManager::simulateShowAdRealTimeSeconds);
}

void RewardVideoManager::Created() {
  // A second manager leaves Instance pointing at the first.
  if (Instance) return LogError("RewardVideoHandler is already initialized.");
  Instance = this;
}

void RewardVideoManager::HideBlocker() { UIController::ShowGeneralBlackScreen(false); }

void RewardVideoManager::ShowRewardVideo(std::string_view placement, std::function<void()> reward, std::function<void()> fail) {
  onReward = std::move(reward);
  onFailed = std::move(fail);
  StartRoutine(SimulateShowAd());
}

Routine RewardVideoManager::SimulateShowAd() {
  UIController::ShowGeneralBlackScreen(true);
  LogInfo("SimluateShowAd will continue in 0.2 seconds");
  // Real time is needed, since a requester may set the game's time scale to 0, which would stall a
  // wait in game time.
  co_await RealSeconds{simulateShowAdRealTimeSeconds};
  rewarded = true;
  LogInfo("RewardedVideoOnAdClosedEvent");
  LogInfo("IEWaitAdClose");
  co_await RealSeconds{0.4f};
  LogInfo("IEWaitAdClose continue");
  // Forgotten before the call, which may make the next request.
  const auto answer = std::exchange(rewarded, false) ? onReward : onFailed;
  // The answer is a copy, so clearing the fields does not destroy the function about to run.
  onReward = onFailed = nullptr;
  if (answer) answer();
}

}  // namespace grimvale
