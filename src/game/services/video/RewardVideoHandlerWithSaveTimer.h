#pragma once

#include "game/services/clock/GameTimerControllerBase.h"

namespace grimvale {

class PurchaseButton;

/// A video offer with a number of uses, which the timer row of its key refills.
class RewardVideoHandlerWithSaveTimer : public GameTimerControllerBase {
 public:
  static void Describe(Schema<RewardVideoHandlerWithSaveTimer>& schema);

  void PlayRewardedVideo();

  Event<> OnVideoCompleted, OnVideoFailed;

 protected:
  void Start() override;
  void RefreshUIs() override;
  virtual void RewardVideoFailed() { OnVideoFailed.Raise(); }

 private:
  Task<> RewardVideoCompleted();

  Ref<PurchaseButton> purchaseButton;
  /// Optional; shown while a use is left.
  Ref<GameObject> notificationDot;
  /// Optional; the second takes the place of the first when no use is left.
  Ref<GameObject> defaultPurchaseOption, alternatePurchaseOption;
};

}  // namespace grimvale
