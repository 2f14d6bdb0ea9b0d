/*
 * Declares tweens that take a part, a target and a time in seconds, but no starting value.
 */
#pragma once

#include "engine/animation/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface parts. `KillTweens(part)` ends them.
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
// Leaves the other axis alone, so x and y can move with different timings.
Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float seconds);

}  // namespace engine
