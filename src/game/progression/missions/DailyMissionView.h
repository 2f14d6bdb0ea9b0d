#pragma once

#include "engine/animation/tween/Tweens.h"
#include "game/interface/PopUpView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class DailyMissionCard;

/// The day's missions, the experience that they have given, and the time until the next ones.
class DailyMissionView : public PopUpView {
 public:
  static constexpr int MaxDailyMissionExperience = 100;
  static void Describe(Schema<DailyMissionView>& schema);

  void RefreshMissionViews();
  void SetFillBarView();
  /// Adds to the day's experience and to the pass's.
  void GainDailyExperience(int gainAmount);

  static inline Event<> OnViewClosed;

 private:
  void Enabled() override;
  void Disabled() override;
  void SetExperienceText(int amount);
  void Tick();

  Ref<Text> joinDateText, utcTimeNowText, dailyTimerText, experienceText;
  /// The cards' parent, and their template.
  Ref<GameObject> dailyMissionContainer;
  Ref<DailyMissionCard> dailyMissionCardPrefab;
  Ref<Image> experienceBarFill;
  TweenHandle filling, counting;
};

}  // namespace grimvale
