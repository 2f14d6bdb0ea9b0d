#pragma once

#include "game/services/TemplateNames.h"
#include "game/world/modes/GameModeBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace grimvale {

/// A quest against the clock. When the time runs out the game is over, without a revive.
class GameMode_TimerBase : public GameModeBase {
 public:
  static constexpr std::string_view GameOverView = named::GameOverView;

  static void Describe(Schema<GameMode_TimerBase>& schema);

  void UpdateTimeUI(float seconds);

  /// False once the time has run out.
  bool questActive = false;

 protected:
  void Enabled() override;
  void Update() override;
  void QuestStart() override;
  void QuestFail() override;
  /// Whether the quest is active and the game not paused.
  bool ClockRuns() const;

 private:
  /// The whole bar, and the marker that travels along it from its right end to its left.
  Ref<RectTransform> fillBarBase, hourGlassBar;
  /// Optional.
  Ref<Text> timeText;
  Ref<Image> fillBar;
  /// In seconds.
  float dungeonDuration = 180;
  float timeRemaining = 120;
};

}  // namespace grimvale
