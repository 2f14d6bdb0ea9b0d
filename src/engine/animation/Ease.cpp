/*
 * Computes easing curves. Each family has only its In curve written out; Eased finds family and
 * direction from the position in Ease and gets the Out and InOut forms by mirroring.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

/// In the order of Ease, which lists In, Out and InOut for each.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
  // A parabola with its lowest point at `centre`. As 2.75 squared is 7.5625, the first arc reaches
  // 1 at t = 1 / 2.75, where the second begins at 0.25 + 0.75 = 1.
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor; };
  if (t < 1.f / 2.75f) return arc(0.f, 0.f);
  if (t < 2.f / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (family) {
    case Family::Sine: return 1.f - std::cos(t * kPi / 2.f);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Expo: return std::exp2(10.f * (t - 1.f));
    case Family::Circ: return 1.f - std::sqrt(1.f - t * t);
    case Family::Back: return t * t * ((kOvershoot + 1.f) * t - kOvershoot);
    case Family::Elastic: return -std::exp2(10.f * (t - 1.f)) * std::sin((t - 1.075f) * 2.f * kPi / 0.3f);
    case Family::Bounce: return 1.f - BounceOut(1.f - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered here because some formulas miss them: Expo gives about 0.001 at 0.
  if (ease == Ease::Linear || !(t > 0.f && t < 1.f)) return Clamp01(t);
  // OutCubic is 8, so index 7 gives family 2, Cubic, and remainder 1, Out.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t);
  if (index % 3 == 1) return 1.f - EaseIn(family, 1.f - t);
  // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
  return t < 0.5f ? EaseIn(family, 2.f * t) / 2.f : 1.f - EaseIn(family, 2.f - 2.f * t) / 2.f;
}

}  // namespace engine
