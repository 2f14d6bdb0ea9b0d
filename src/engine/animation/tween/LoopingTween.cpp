/*
 * Joins up to three offsets, of scale, position and rotation, into one endless tween. Enabling
 * starts it if autoPlay is set, and Play resumes the live tween or builds a new one when none is
 * left. One handle covers the whole, so pausing, rewinding and killing reach all the offsets
 * together.
 */
#include "engine/animation/tween/LoopingTween.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(LoopingTween);

void LoopingTween::Describe(Schema<LoopingTween>& schema) {
  schema.Field("scale", &LoopingTween::scale);
  schema.Field("move", &LoopingTween::move);
  schema.Field("turn", &LoopingTween::turn);
  schema.Field("seconds", &LoopingTween::seconds);
  schema.Field("ease", &LoopingTween::ease);
  schema.Field("loop", &LoopingTween::loop);
  schema.Field("unscaled", &LoopingTween::unscaled);
  schema.Field("autoPlay", &LoopingTween::autoPlay);
  schema.Operation("Play", &LoopingTween::Play);
  schema.Operation("Pause", &LoopingTween::Pause);
  schema.Operation("Restart", &LoopingTween::Restart);
}

void LoopingTween::Play() {
  if (tween.IsActive()) return tween.Resume();
  GameObject& object = Object();
  // The offsets are applied to the pose of the first step, so that whoever spawns the object can still place and size it.
  const auto relative = [&](auto get, auto set) {
    // No end value is set: the write takes the starting pose from `step.from` and works out the
    // rest from t.
    return TweenOf(*this, {.read = [get] { return TweenValue(get()); },
                           .write = [set](const TweenStep& step, float t) { set(step.from.As<Vec3>(), t); },
                           .duration = seconds});
  };
  // The wait gives the offsets something to join and keeps the leg at `seconds` even when none is
  // set.
  Tween whole = TweenWait(*this, seconds);
  if (scale != 1.f) {
    std::move(whole).With(
        relative([&object] { return object.LocalScale(); },
                 [&object, this](Vec3 rest, float t) { object.SetLocalScale(rest * LerpUnclamped(1.f, scale, t)); }));
  }
  if (move != Vec3(0)) {
    std::move(whole).With(relative([&object] { return object.LocalPosition(); },
                                   [&object, this](Vec3 rest, float t) { object.SetLocalPosition(rest + move * t); }));
  }
  if (turn != Vec3(0)) std::move(whole).With(TweenTurn(object, turn, seconds));
  // The ease comes after the joins because it reaches only the steps present by then.
  tween = std::move(whole).WithEase(ease).Loops(Tween::kForever, loop).Unscaled(unscaled).Play();
}

void LoopingTween::Restart() {
  tween.Rewind();
  Play();
}

void LoopingTween::Enabled() {
  if (autoPlay) Play();
}

void LoopingTween::Disabled() {
  // Rewinding must come first, since a killed tween no longer answers to its handle.
  tween.Rewind();
  tween.Kill();
}

}  // namespace engine
