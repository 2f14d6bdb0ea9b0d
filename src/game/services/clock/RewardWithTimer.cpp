/*
 * Keeps at most one spawned button, created when a binding reports the timer running and destroyed
 * when it reports the end. Refresh covers the case where the timer's record has gone from the
 * store.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/UIController.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/video/RewardVideoManager.h"

namespace grimvale {

/// Shows a button for as long as a timer runs. Its three operations are for bindings.
class RewardWithTimer : public Component {
 public:
  static void Describe(Schema<RewardWithTimer>& schema) {
    schema.Field("keyRoot", &RewardWithTimer::keyRoot);
    schema.Field("buttonPrefab", &RewardWithTimer::buttonPrefab);
    schema.Operation("Refresh", &RewardWithTimer::Refresh);
    schema.Operation("OnTimerRunning", &RewardWithTimer::OnTimerRunning);
    schema.Operation("OnTimerFinished", &RewardWithTimer::OnTimerFinished);
  }

  void OnTimerRunning() {
    if (!cloneButton) cloneButton = &GetScene().Instantiate(*buttonPrefab, &UIController::GetRectTransformWithLayer(8)->Object());
  }

  void OnTimerFinished() {
    // Clears the reference before destroying the object, so a repeated call does nothing and the
    // next OnTimerRunning can create a new button.
    if (cloneButton) std::exchange(cloneButton, {})->Destroy();
  }

  void Refresh() {
    // During an ad the button stays, even if the record is already gone; a Refresh after the ad
    // removes it.
    if (RewardVideoManager::Instance && RewardVideoManager::Instance->IsShowingAd()) return;
    if (!GameTimerSaveData::Find(keyRoot)) OnTimerFinished();
  }

 private:
  /// The key of the timer's record.
  std::string keyRoot;
  Ref<GameObject> buttonPrefab, cloneButton;
};

REGISTER_CLASS(RewardWithTimer);

}  // namespace grimvale
