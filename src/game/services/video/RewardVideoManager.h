#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Grants the rewards that are offered for a video. None is shown: each request is granted after a short wait of real time.
class RewardVideoManager : public Component {
 public:
  static void Describe(Schema<RewardVideoManager>& schema);

  /// Shows the blocker, which `onReward` must hide. A request replaces one that is still waiting.
  void ShowRewardVideo(std::string_view placement, std::function<void()> onReward, std::function<void()> onFailed);
  /// The same for a component that may be gone by then, in which case the blocker is hidden for it.
  template <class T, class Result>
  void ShowRewardVideo(std::string_view placement, T* asker, Result (T::*reward)(), void (T::*fail)()) {
    const Ref<T> ref(asker);
    ShowRewardVideo(
        placement, [=] { ref ? void((*ref.*reward)()) : HideBlocker(); }, [=] { ref ? (*ref.*fail)() : HideBlocker(); });
  }
  bool IsShowingAd() const { return false; }

  static inline Ref<RewardVideoManager> Instance;

 private:
  static void HideBlocker();

  void Created() override;
  Routine SimulateShowAd();

  /// The first of a request's two waits.
  float simulateShowAdRealTimeSeconds = 0.25f;

  bool rewarded = false;
  std::function<void()> onReward, onFailed;
};

}  // namespace grimvale
