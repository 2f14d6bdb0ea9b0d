/*
 * Runs one tween from 0 to 1 that drives both scale and opacity through the rectangle's look.
 */
#include "engine/ui/PopIn.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(PopIn);

void PopIn::Describe(Schema<PopIn>& schema) {
  schema.Field("seconds", &PopIn::seconds);
  schema.Field("from", &PopIn::from);
}

void PopIn::Enabled() {
  // OutBack runs past 1, so the scale may overshoot while the opacity is clamped.
  const auto show = [this](float progress) { GetRect().look = {LerpUnclamped(from, 1.f, progress), Clamp01(progress)}; };
  KillTweens(*this);
  show(0);
  TweenBetween(*this, 0.f, 1.f, seconds, show).WithEase(Ease::OutBack).Unscaled().Play();
}

}  // namespace engine
