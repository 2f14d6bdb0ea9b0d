/*
 * Builds tweens for interface parts out of their own getters and setters, so each step goes
 * through the same path as a call from code, with its placing and invalidating.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The getter and setter are template arguments, so the lambdas capture only a reference to the
// part, and may run only while it lives.
template <auto Get, auto Set, class Part, class Value>
Tween TweenMember(Part& part, Value to, float seconds) {
  return TweenProperty(part, [&part] { return (part.*Get)(); }, [&part](Value value) { (part.*Set)(value); }, to, seconds);
}

}  // namespace

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
  return TweenMember<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(group, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  return TweenMember<&Graphic::Alpha, &Graphic::SetAlpha>(graphic, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
  return TweenMember<&Graphic::GetColor, &Graphic::SetColor>(graphic, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
  return TweenMember<&Image::FillAmount, &Image::SetFillAmount>(image, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
  return TweenMember<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float seconds) {
  const int index = axis == Axis::X ? 0 : 1;
  const auto set = [&rect, index](float value) {
    // The other axis is read afresh at each step, so separate tweens of x and y can run together
    // without undoing each other.
    Vec2 position = rect.AnchoredPosition();
    position[index] = value;
    rect.SetAnchoredPosition(position);
  };
  return TweenProperty(rect, [&rect, index] { return rect.AnchoredPosition()[index]; }, set, to, seconds);
}

}  // namespace engine
