#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

namespace engine {

/// Pulses, bobs or spins its object for as long as it is enabled.
class LoopingTween : public Component {
 public:
  static void Describe(Schema<LoopingTween>& schema);

  /// Stops where it is.
  void Pause() { tween.Pause(); }
  /// Goes on from where it was, or begins.
  void Play();
  /// Plays from the pose that the object had when it first began.
  void Restart();

 private:
  void Enabled() override;
  void Disabled() override;

  /// The factor that the scale reaches.
  float scale = 1;
  /// How far the local position moves.
  Vec3 move{0};
  /// How far it turns, in Euler angles.
  Vec3 turn{0};
  /// The length of one leg.
  float seconds = 0.5f;
  Ease ease = Ease::InOutSine;
  LoopType loop = LoopType::Yoyo;
  /// Runs on real time.
  bool unscaled = false;
  /// Begins when enabled.
  bool autoPlay = true;
  TweenHandle tween;
};

}  // namespace engine
