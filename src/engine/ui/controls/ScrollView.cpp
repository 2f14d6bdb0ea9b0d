/*
 * Moves the content by its anchored position: drags and the wheel change it at once, and
 * LateUpdate lets the speed of the last drag steps die away and springs the content back into its
 * allowed range. Range and Held define that range for all of these. The bar keeps no position of
 * its own: it reads the view's normalized position each frame, and writes it back when pressed or
 * dragged.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float kSpeedKeptEachSecond = 0.1f, kRestingSpeed = 8, kSpringRate = 14, kWheelStep = 140;
/// The content follows this much of a pull beyond its end.
constexpr float kGive = 0.3f;

}  // namespace

REGISTER_CLASS(ScrollView);
REGISTER_CLASS(ScrollBar);

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::content);
  schema.Field("horizontal", &ScrollView::horizontal);
  schema.Field("vertical", &ScrollView::vertical);
  schema.Field("bounded", &ScrollView::bounded);
}

RectTransform& ScrollView::Viewport() const { return RectTransform::Of(*content->Object().Parent()); }

// Gives the limits in anchored units, so the offset between local and anchored position is taken
// off. With no such offset, a view from 0 to 100 and content from 0 to 300 give -200, which shows
// the high end, to 0, which shows the low one. When the content is smaller than the view, both
// limits fall on the resting place.
Rect ScrollView::Range() const {
  const Rect view = Viewport().LocalRect(), own = content->LocalRect();
  const Vec2 origin = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
  const Vec2 highest = view.min - own.min - origin, lowest = view.max - own.max - origin;
  // Content smaller than the viewport rests on the side of its pivot.
  const Vec2 resting = glm::mix(highest, lowest, content->Pivot());
  return {glm::min(lowest, resting), glm::max(highest, resting)};
}

Vec2 ScrollView::Held(Vec2 position) const {
  if (!bounded) return position;
  const Rect range = Range();
  return glm::mix(position, glm::clamp(position, range.min, range.max), Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  const Vec2 position = content->AnchoredPosition();
  return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 fraction) {
  // The fraction is turned round, because the highest position shows the low end.
  const Vec2 wanted = Range().At({1 - Clamp01(fraction.x), 1 - Clamp01(fraction.y)});
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), wanted, Axes()));
  velocity = Vec2(0.f);
}

Vec2 ScrollView::VisibleFraction() const { return glm::min(Viewport().Size() / glm::max(content->Size(), 1.f), 1.f); }

void ScrollView::LateUpdate() {
  const float elapsed = GetTime().unscaledDelta;
  if (!content || elapsed <= 0) return;
  if (dragging) {
    // Blending evens out jumpy pointer steps; at 60 frames a second each frame counts for a third.
    // A pointer that stops before it lifts lets the speed fade.
    velocity = Lerp(velocity, std::exchange(moved, Vec2(0.f)) / elapsed, elapsed * 20);
    return;
  }
  const Vec2 position = content->AnchoredPosition() + velocity * elapsed;
  const Vec2 back = Held(position) - position;
  if (velocity == Vec2(0.f) && back == Vec2(0.f)) return;
  const float spring = std::exp(-kSpringRate * elapsed);
  for (int axis = 0; axis < 2; axis++) {
    velocity[axis] *= back[axis] != 0 ? spring * spring : std::pow(kSpeedKeptEachSecond, elapsed);
    if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
  }
  // At 60 frames a second about a fifth of the way back is covered each frame. The last half unit
  // is taken at once, or the content would creep towards its end.
  content->SetAnchoredPosition(position + back * (Length(back) < 0.5f ? 1 : 1 - spring));
}

void ScrollView::Disabled() {
  dragging = false;
  velocity = Vec2(0.f);
}

void ScrollView::BeginDrag(const PointerEvent& event) {
  dragging = true;
  lastPointer = Viewport().ScreenToLocal(event.position);
  velocity = moved = strain = Vec2(0.f);
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!dragging) return;
  const Vec2 pointer = Viewport().ScreenToLocal(event.position);
  const Vec2 step = (pointer - std::exchange(lastPointer, pointer)) * Axes();
  moved += step;
  // Going by steps lets code move the content under the finger.
  const Vec2 pulled = content->AnchoredPosition() + strain * (1 - kGive) + step;
  const Vec2 held = Held(pulled);
  // The position shows only 0.3 of the strain, so the next step first adds the other 0.7: a strain
  // of 100 shows as 30, and 40 back leaves 60, shown as 18.
  strain = pulled - held;
  content->SetAnchoredPosition(held + strain * kGive);
}

void ScrollView::Wheel(float notches) {
  const Vec2 way = vertical ? Vec2(0, -1) : Vec2(1, 0);
  content->SetAnchoredPosition(Held(content->AnchoredPosition() + way * notches * kWheelStep));
  velocity = Vec2(0.f);
}

void ScrollBar::Describe(Schema<ScrollBar>& schema) {
  schema.Field("view", &ScrollBar::view);
  schema.Field("handle", &ScrollBar::handle);
}

int ScrollBar::Axis() const { return GetRect().Size().x > GetRect().Size().y ? 0 : 1; }

float ScrollBar::HandleLength() const { return std::max(view->VisibleFraction()[Axis()], 0.12f); }

float ScrollBar::HandleStart() const { return view->NormalizedPosition()[Axis()] * (1 - HandleLength()); }

float ScrollBar::PointerAlong(const PointerEvent& event) const {
  const Rect area = GetRect().LocalRect();
  return InverseLerp(area.min[Axis()], area.max[Axis()], GetRect().ScreenToLocal(event.position)[Axis()]);
}

void ScrollBar::LateUpdate() {
  Anchor span{Vec2(0.f), Vec2(1.f)};
  span.min[Axis()] = HandleStart();
  span.max[Axis()] = HandleStart() + HandleLength();
  handle->SetAnchor(span);
  handle->Object().SetActive(HandleLength() < 1);
}

void ScrollBar::PointerDown(const PointerEvent& event) {
  grip = PointerAlong(event) - HandleStart();
  // A press outside the handle takes it by its middle; a press on it keeps the same spot under the
  // pointer.
  if (grip < 0 || grip > HandleLength()) grip = HandleLength() / 2;
  Drag(event);
}

void ScrollBar::Drag(const PointerEvent& event) {
  Vec2 position = view->NormalizedPosition();
  // The handle's start runs only to 1 minus its length: with a length of 0.25, a start of 0.375
  // means position 0.5.
  position[Axis()] = InverseLerp(0, 1 - HandleLength(), PointerAlong(event) - grip);
  view->SetNormalizedPosition(position);
}

}  // namespace engine
