/*
 * Makes the tweens for common changes to an object. Most pair a `read`, which fetches the starting
 * value when the step's time comes, with a `write` that turns eased progress into a setter call.
 * TweenOf ties the step to its object or component and to the scene's TweenSystem, which passes on
 * both scaled and real frame time. In some tweens `to` holds an offset or angles instead of an end
 * value, and those do not go through TweenStep::At.
 */
#include "engine/animation/tween/Tweens.h"

#include "engine/animation/tween/TweenRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The runner that a scene's frame drives.
struct TweenSystem : TweenRunner {
  explicit TweenSystem(Scene& scene) {
    scene.On(Phase::Tweens).Subscribe(this, [this, &scene] { Advance(scene.time.delta, scene.time.unscaledDelta); });
  }
};

Tween TweenOf(GameObject& object, TweenStep step) {
  // The steps keep a plain reference to the object, which holds up only because a tween that has
  // lost an owner runs no further steps.
  step.target = RefBase(nullptr, &object);
  return Tween(object.GetScene().Get<TweenSystem>(), std::move(step));
}

template <auto Get, auto Set>
Tween TweenVector(GameObject& object, Vec3 to, float seconds) {
  return TweenOf(object, {.read = [&object] { return TweenValue((object.*Get)()); },
                          .write = [&object](const TweenStep& step, float t) { (object.*Set)(step.At(t).As<Vec3>()); },
                          .to = to,
                          .duration = seconds});
}

template <auto Get, auto Set>
Tween TweenAxis(GameObject& object, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto write = [&object, index](const TweenStep& step, float t) {
    // Reads the whole vector back at each step, which leaves the other axes free for other code or
    // another axis tween.
    Vec3 position = (object.*Get)();
    position[index] = step.At(t).As<float>();
    (object.*Set)(position);
  };
  return TweenOf(
      object,
      {.read = [&object, index] { return TweenValue((object.*Get)()[index]); }, .write = write, .to = to, .duration = seconds});
}

TweenValue Packed(Quat rotation) { return Vec4(rotation.x, rotation.y, rotation.z, rotation.w); }
// Quat takes w first, while the packed value keeps it last.
Quat Unpacked(TweenValue value) { return {value.parts.w, value.parts.x, value.parts.y, value.parts.z}; }

/// From 0 through `swings` dwindling peaks, the first of them 1, and back to 0.
float Ring(float t, int swings, float elasticity) {
  // With 5 swings and an elasticity of 0.5 the peaks are 1, -0.4, 0.6 and -0.2, with 0 at both
  // ends.
  const auto peak = [&](int i) {
    if (i <= 0 || i >= swings) return 0.f;
    return (1.f - static_cast<float>(i - 1) / static_cast<float>(swings)) * (i % 2 == 1 ? 1.f : -elasticity);
  };
  const float place = t * static_cast<float>(swings);
  // At t 0.3 with 5 swings the place is 1.5, so the value lies between peaks 1 and 2.
  const int index = FloorToInt(place);
  return Lerp(peak(index), peak(index + 1), Eased(Ease::OutQuad, place - static_cast<float>(index)));
}

}  // namespace

Tween TweenOf(Component& owner, TweenStep step) {
  step.target = RefBase(nullptr, &owner);
  return Tween(owner.GetScene().Get<TweenSystem>(), std::move(step));
}

Tween TweenPosition(GameObject& object, Vec3 to, float seconds) {
  return TweenVector<&GameObject::Position, &GameObject::SetPosition>(object, to, seconds);
}

Tween TweenPosition(GameObject& object, Axis axis, float to, float seconds) {
  return TweenAxis<&GameObject::Position, &GameObject::SetPosition>(object, axis, to, seconds);
}

Tween TweenLocalPosition(GameObject& object, Vec3 to, float seconds) {
  return TweenVector<&GameObject::LocalPosition, &GameObject::SetLocalPosition>(object, to, seconds);
}

Tween TweenLocalPosition(GameObject& object, Axis axis, float to, float seconds) {
  return TweenAxis<&GameObject::LocalPosition, &GameObject::SetLocalPosition>(object, axis, to, seconds);
}

Tween TweenScale(GameObject& object, Vec3 to, float seconds) {
  return TweenVector<&GameObject::LocalScale, &GameObject::SetLocalScale>(object, to, seconds);
}

Tween TweenScale(GameObject& object, float to, float seconds) { return TweenScale(object, Vec3(to), seconds); }

Tween TweenRotation(GameObject& object, Quat to, float seconds) {
  const auto write = [&object](const TweenStep& step, float t) {
    object.SetRotation(glm::normalize(glm::slerp(Unpacked(step.from), Unpacked(step.to), t)));
  };
  return TweenOf(
      object, {.read = [&object] { return Packed(object.Rotation()); }, .write = write, .to = Packed(to), .duration = seconds});
}

Tween TweenTurn(GameObject& object, Vec3 degrees, float seconds) {
  const auto write = [&object](const TweenStep& step, float t) {
    // Scales the angles instead of blending two rotations, so a full turn works: 360 degrees at t
    // 0.5 is 180, where a blend would find start and end alike.
    object.SetLocalRotation(Unpacked(step.from) * Euler(step.to.As<Vec3>() * t));
  };
  return TweenOf(
      object, {.read = [&object] { return Packed(object.LocalRotation()); }, .write = write, .to = degrees, .duration = seconds});
}

Tween TweenJump(GameObject& object, Vec3 to, float height, int jumps, float seconds) {
  const auto write = [&object, height, jumps](const TweenStep& step, float t) {
    // Each arc runs from 0 to 1 and is highest in the middle: with 2 jumps, t 0.25 gives arc 0.5
    // and the full height, and t 0.5 is a landing. Clamping keeps an ease that overshoots from
    // adding height beyond the ends.
    const float arcs = Clamp01(t) * static_cast<float>(std::max(jumps, 1)), arc = arcs - std::floor(arcs);
    object.SetPosition(step.At(t).As<Vec3>() + kUp * (4.f * height * arc * (1.f - arc)));
  };
  return TweenOf(object,
                 {.read = [&object] { return TweenValue(object.Position()); }, .write = write, .to = to, .duration = seconds});
}

Tween TweenPunchScale(GameObject& object, Vec3 punch, float seconds, int vibrations, float elasticity) {
  // `vibrations` counts per second: 10 over 0.5 seconds make 5 swings. At least 2 are needed,
  // since with fewer the first peak would be 0 too.
  const int swings = std::max(2, ToInt(static_cast<float>(vibrations) * seconds));
  const auto write = [&object, swings, elasticity](const TweenStep& step, float t) {
    object.SetLocalScale(step.from.As<Vec3>() + step.to.As<Vec3>() * Ring(t, swings, Clamp01(elasticity)));
  };
  return TweenOf(object, {.read = [&object] { return TweenValue(object.LocalScale()); },
                          .write = write,
                          .to = punch,
                          .duration = seconds,
                          .ease = Ease::Linear});
}

// Its one step changes nothing; only its length and its owner matter.
Tween TweenWait(Component& owner, float seconds) { return TweenOf(owner, {.duration = seconds}); }

// Ends only tweens that have the object itself among their owners, not those tied to its
// components alone.
void KillTweens(GameObject& target) { target.GetScene().Get<TweenSystem>().Kill(target); }
void KillTweens(Component& target) { target.GetScene().Get<TweenSystem>().Kill(target); }
void KillAllTweens(Scene& scene) { scene.Get<TweenSystem>().KillAll(); }

}  // namespace engine
