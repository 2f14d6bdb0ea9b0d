/*
 * Requests a rewarded video for its KEY and turns the manager's answer into one of two events that
 * the scene can bind to.
 */
#include "game/services/video/RewardVideoHandler.h"

#include "engine/scene/Schema.h"
#include "game/interface/UIController.h"
#include "game/services/video/RewardVideoManager.h"

namespace grimvale {

REGISTER_CLASS(RewardVideoHandler);

void RewardVideoHandler::Describe(Schema<RewardVideoHandler>& schema) {
  schema.Field("KEY", &RewardVideoHandler::KEY);
  schema.Field("OnVideoCompleted", &RewardVideoHandler::OnVideoCompleted);
  schema.Field("OnVideoFailed", &RewardVideoHandler::OnVideoFailed);
  schema.Operation("PlayRewardedVideo", &RewardVideoHandler::PlayRewardedVideo);
}

void RewardVideoHandler::PlayRewardedVideo() {
  // Pointers to virtual methods call the override of the object's own class, so a derived handler
  // receives the answer without changing this request.
  RewardVideoManager::Instance->ShowRewardVideo(KEY, this, &RewardVideoHandler::RewardVideoCompleted,
                                                &RewardVideoHandler::RewardVideoFailed);
}

void RewardVideoHandler::RewardVideoCompleted() {
  LogInfo("ON VIDEO COMPLETED");
  // Listeners run while the black screen, raised by RewardVideoManager, is still up.
  OnVideoCompleted.Raise();
  UIController::ShowGeneralBlackScreen(false);
}

}  // namespace grimvale
