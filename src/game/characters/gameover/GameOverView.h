#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// Shown when the hero dies or a mode fails: for a while it may offer a revive for a video, and then only the way home.
class GameOverView : public Component {
 public:
  static void Describe(Schema<GameOverView>& schema);

  void Init(bool canRevive);
  /// Leaves only the way home.
  void NoThanksButtonClicked() { ShowPanels(false, true); }

  static inline Event<> OnGameOverViewRespawnButtonPressed;

 private:
  void Start() override;
  void Update() override;
  void Destroyed() override;
  void ShowPanels(bool revive, bool respawn);
  void ShowTime();
  void OnAdButtonClick();
  void OnAdWatched();
  void OnAdFailed();
  void Revive();
  void Respawn();

  /// The panel that offers the revive, and the one that follows it.
  Ref<GameObject> reviveView, respawnView;
  Ref<Button> reviveRewardVideoButton, noThanks, respawnButton;
  /// The countdown.
  Ref<Text> timeText;
  Ref<Image> ringFill;
  /// For how many real seconds the offer stands.
  float timerMaxTime = 15;

  float timeRemaing = 0;
};

}  // namespace grimvale
