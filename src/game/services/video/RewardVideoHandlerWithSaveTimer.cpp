/*
 * Offers a video whose uses are counted in a timer record. A missing record means the offer has
 * not been used yet and counts as available; the first completed video creates it, later ones
 * lower its count. The reward is announced only after the use has been counted, and RefreshUIs
 * derives the button, the dot and the two options from the same count.
 */
#include "game/services/video/RewardVideoHandlerWithSaveTimer.h"

#include "engine/scene/Schema.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/video/RewardVideoManager.h"

namespace grimvale {

REGISTER_CLASS(RewardVideoHandlerWithSaveTimer);

void RewardVideoHandlerWithSaveTimer::Describe(Schema<RewardVideoHandlerWithSaveTimer>& schema) {
  schema.Extends<GameTimerControllerBase>();
  schema.Field("purchaseButton", &RewardVideoHandlerWithSaveTimer::purchaseButton);
  schema.Field("notificationDot", &RewardVideoHandlerWithSaveTimer::notificationDot);
  schema.Field("defaultPurchaseOption", &RewardVideoHandlerWithSaveTimer::defaultPurchaseOption);
  schema.Field("alternatePurchaseOption", &RewardVideoHandlerWithSaveTimer::alternatePurchaseOption);
  schema.Field("OnVideoCompleted", &RewardVideoHandlerWithSaveTimer::OnVideoCompleted);
  schema.Field("OnVideoFailed", &RewardVideoHandlerWithSaveTimer::OnVideoFailed);
  schema.Operation("PlayRewardedVideo", &RewardVideoHandlerWithSaveTimer::PlayRewardedVideo);
}

void RewardVideoHandlerWithSaveTimer::Start() {
  GameTimerControllerBase::Start();
  // The button calls the same method as the scene operation, so both pass the check for remaining
  // uses.
  purchaseButton->onClick.Subscribe(this, &RewardVideoHandlerWithSaveTimer::PlayRewardedVideo);
}

void RewardVideoHandlerWithSaveTimer::PlayRewardedVideo() {
  // Only a record whose count is 0 stops the request; without a record the video is played.
  if (const auto record = Record(); record && record->CountRemain == 0) return HintViewManager::PlayMessage("AdsNotAvailable");
  RewardVideoManager::Instance->ShowRewardVideo(KEY, this, &RewardVideoHandlerWithSaveTimer::RewardVideoCompleted,
                                                &RewardVideoHandlerWithSaveTimer::RewardVideoFailed);
}

// Counting and the timer check come before the event, so an exception in either gives
// RewardVideoFailed and no reward.
Task<> RewardVideoHandlerWithSaveTimer::RewardVideoCompleted() {
  try {
    if (const auto record = Record()) {
      record->ChangeCountAmount(-1);
    } else {
      co_await GameTimerManager::CreateNewGameTimerKey(KEY, &GetGameTimerData());
    }
    co_await TimerSaveCheck();
  } catch (const std::exception& error) {
    LogWarning("The use of \"{}\" could not be counted: {}", KEY, error.what());
    // Lowered here too, because the early return skips the call at the end.
    UIController::ShowGeneralBlackScreen(false);
    RewardVideoFailed();
    co_return;
  }
  // Refreshed before the event, so that its listeners find the views already showing the new
  // count.
  RefreshUIs();
  OnVideoCompleted.Raise();
  UIController::ShowGeneralBlackScreen(false);
}

void RewardVideoHandlerWithSaveTimer::RefreshUIs() {
  GameTimerControllerBase::RefreshUIs();
  const auto record = Record();
  // No record gives available true and isUsedUp false. A count of 1 gives the same; a count of 0
  // reverses both, which hides the dot and swaps the options.
  const bool available = !record || record->CountRemain > 0;
  purchaseButton->SetView(available);
  if (notificationDot) notificationDot->SetActive(available);
  // Without an alternative the default option is left as it is, even when no use remains.
  if (!alternatePurchaseOption) return;
  const bool isUsedUp = record && record->CountRemain == 0;
  defaultPurchaseOption->SetActive(!isUsedUp);
  alternatePurchaseOption->SetActive(isUsedUp);
}

}  // namespace grimvale
