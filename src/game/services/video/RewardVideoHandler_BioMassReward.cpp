/*
 * Runs a countdown shown by a bar and destroys the object at its end, unless the video was
 * requested first. A request stops game time; either answer from the manager sets it going again
 * and schedules the object's destruction.
 */
#include "game/services/video/RewardVideoHandler_BioMassReward.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace grimvale {

REGISTER_CLASS(RewardVideoHandler_BioMassReward);

void RewardVideoHandler_BioMassReward::Describe(Schema<RewardVideoHandler_BioMassReward>& schema) {
  schema.Extends<RewardVideoHandler>();
  schema.Field("button", &RewardVideoHandler_BioMassReward::button);
  schema.Field("fillBar", &RewardVideoHandler_BioMassReward::fillBar);
  schema.Field("root", &RewardVideoHandler_BioMassReward::root);
  schema.Field("fillDuration", &RewardVideoHandler_BioMassReward::fillDuration);
}

void RewardVideoHandler_BioMassReward::Enabled() {
  // Each enabling starts the countdown from the beginning.
  isFilling = true;
  timer = 0;
}

void RewardVideoHandler_BioMassReward::Start() {
  button->onClick.Subscribe(this, &RewardVideoHandler_BioMassReward::PlayRewardedVideo);
}

void RewardVideoHandler_BioMassReward::Update() {
  if (!isFilling || !fillBar) return;
  timer += DeltaTime();
  // With a fillDuration of 15, a timer of 3 gives a fill of 0.8 and one of 15 gives 0.
  fillBar->SetFillAmount(1 - timer / fillDuration);
  // Once pressed, the offer outlives its countdown, because the object must still be there for the
  // answer.
  if (timer < fillDuration || rewardVideoPressed) return;
  isFilling = false;
  Object().Destroy();
}

void RewardVideoHandler_BioMassReward::PlayRewardedVideo() {
  // The flag is not reset, so each object makes one request at most; further presses do nothing.
  if (std::exchange(rewardVideoPressed, true)) return;
  RewardVideoHandler::PlayRewardedVideo();
  GetTime().scale = 0;
}

void RewardVideoHandler_BioMassReward::RewardVideoCompleted() {
  // The base raises OnVideoCompleted first, so its listeners run while the time scale is still 0.
  RewardVideoHandler::RewardVideoCompleted();
  ResumeAndLeave();
  root->SetActive(false);
}

void RewardVideoHandler_BioMassReward::RewardVideoFailed() {
  RewardVideoHandler::RewardVideoFailed();
  ResumeAndLeave();
}

void RewardVideoHandler_BioMassReward::ResumeAndLeave() {
  GetTime().scale = 1;
  Object().DestroyAfter(5);
}

}  // namespace grimvale
