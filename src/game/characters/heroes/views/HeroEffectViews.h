#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace engine

namespace grimvale {

class PlayOneShotSound;

/// Flashes the screen red when the hero is hurt.
class HeroHurtView : public Component {
 public:
  static void Describe(Schema<HeroHurtView>& schema);

  void FlashRed();

 private:
  void Enabled() override;

  /// The red overlay.
  Ref<engine::CanvasGroup> CanvasGroup;
  TweenHandle flashTween;
};

/// Celebrates a new level, and heals the hero.
class HeroLevelUpView : public Component {
 public:
  static void Describe(Schema<HeroLevelUpView>& schema);

  void PlayFX();

 private:
  void Enabled() override;

  Ref<ParticleSystem> levelUpFX;
  Ref<PlayOneShotSound> SFX;
};

}  // namespace grimvale
