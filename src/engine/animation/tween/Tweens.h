#pragma once

#include "engine/animation/tween/Tween.h"

namespace engine {

class Component;
class GameObject;
class Scene;

/// The parts of a position that a tween writes. Tweens of different axes combine.
NAMED_ENUM(Axis, X, Y, Z);

// Each of these starts from the value that its target has when its time comes. Nothing moves until Play is called.
Tween TweenPosition(GameObject& object, Vec3 to, float seconds);
Tween TweenPosition(GameObject& object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(GameObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(GameObject& object, Axis axis, float to, float seconds);
Tween TweenScale(GameObject& object, Vec3 to, float seconds);
Tween TweenScale(GameObject& object, float to, float seconds);
/// By the shortest way.
Tween TweenRotation(GameObject& object, Quat to, float seconds);
/// By Euler angles on top of its local rotation; any number of turns.
Tween TweenTurn(GameObject& object, Vec3 degrees, float seconds);
/// To a world position, in arcs that rise `height` above the straight way.
Tween TweenJump(GameObject& object, Vec3 to, float height, int jumps, float seconds);
/// Swings the scale out by `punch` and lets it ring down to where it was. `vibrations` counts swings a second; `elasticity`, from
/// 0 to 1, is how far it swings the other way.
Tween TweenPunchScale(GameObject& object, Vec3 punch, float seconds, int vibrations = 10, float elasticity = 1);
/// Changes nothing: a pause at the start of a sequence, or a timer.
Tween TweenWait(Component& owner, float seconds);

/// Drives anything of a component through a function.
Tween TweenOf(Component& owner, TweenStep step);

/// A float, vector or colour between two given values: `TweenBetween(*this, 0.f, 1.f, 2, [this](float v) { Show(v); })`.
template <class T, class Set>
Tween TweenBetween(Component& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  const auto write = [set](const TweenStep& step, float t) { set(step.At(t).As<T>()); };
  return TweenOf(owner, {.write = write, .from = from, .to = to, .duration = seconds});
}

/// The same, from whatever `get` gives when its time comes.
template <class T, class Get, class Set>
Tween TweenProperty(Component& owner, Get get, Set set, T to, float seconds) {
  const auto write = [set](const TweenStep& step, float t) { set(step.At(t).As<T>()); };
  return TweenOf(owner, {.read = [get] { return TweenValue(get()); }, .write = write, .to = to, .duration = seconds});
}

// These end tweens where they are, without their callbacks. An object's tweens are those of its transform, not its components'.
void KillTweens(GameObject& target);
void KillTweens(Component& target);
void KillAllTweens(Scene& scene);

}  // namespace engine
