/*
 * Turns anchor, margin, offset and size into an actual size and a local position for the object.
 * Place does this for one rectangle from its parent's actual area, and goes on to the children
 * when the size changed. Changes of content only put rectangles in the scene's LayoutQueue;
 * UpdateLayout applies the fit first and then has the layout arrange the children. Reads of
 * position or size call Settle first, so that waiting work is done before a value is returned.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace engine {

REGISTER_CLASS(RectTransform);

void RectTransform::Describe(Schema<RectTransform>& schema) {
  schema.Field("anchor", &RectTransform::anchor);
  schema.Field("pivot", &RectTransform::pivot);
  schema.Field("at", &RectTransform::at);
  schema.Field("size", &RectTransform::size);
  schema.Field("margin", &RectTransform::margin);
  schema.Field("fit", &RectTransform::fit);
  schema.Field("flex", &RectTransform::flex);
  schema.Field("ignoreLayout", &RectTransform::ignoreLayout);
  schema.Field("clip", &RectTransform::clip);
}

RectTransform* RectTransform::Find(const GameObject* object) {
  // The cast holds only while RectTransform is the one kind of pose driver that objects are given.
  return object ? static_cast<RectTransform*>(object->GetPoseDriver()) : nullptr;
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* found = Find(&object)) return *found;
  // The component may exist without being the pose driver yet, so it is created early here.
  if (auto* uncreated = object.GetComponent<RectTransform>()) {
    uncreated->Created();
    return *uncreated;
  }
  return object.AddComponent<RectTransform>([](RectTransform& added) { added.anchor = {Vec2(0.f), Vec2(1.f)}; });
}

void RectTransform::Created() {
  // Of and Place may call this ahead of its turn, so a second call must do nothing. Templates
  // never get a queue.
  if (queue || Object().IsTemplate()) return;
  // An object that only groups others inside a view needs no rectangle written out.
  if (GameObject* parent = Object().Parent(); parent && parent->GetComponentInParent<RectTransform>()) Of(*parent);
  queue = &GetScene().Get<LayoutQueue>();
  Object().SetPoseDriver(this);
  Place();
  // Place reaches the children only when the size changed, so those that were there before need
  // this.
  PlaceChildren();
}

void RectTransform::Enabled() {
  InvalidateLayout();
  InvalidateParent();
}

void RectTransform::Disabled() { InvalidateParent(); }

void RectTransform::Destroyed() { Object().SetPoseDriver(nullptr); }

void RectTransform::ChildrenChanged() {
  if (layout) InvalidateLayout();
}

void RectTransform::Validate(const Json& fields, Reader& reader) {
  if (Object().LocalPosition() != Vec3(0.f)) fields.Fail("a rectangle's \"at\" belongs inside its RectTransform");
}

void RectTransform::PositionWritten(Vec3 localPosition) {
  // Place writes the position itself, which must not be taken for a write from outside.
  if (placing) return;
  Settle();
  depth = localPosition.z;
  // Reverses the sum in Place: if the pivot's point in the anchor's area is at 20, a written 50
  // gives an `at` of 30.
  SetAnchoredPosition(Vec2(localPosition) - AnchorArea().At(Pivot()));
}

void RectTransform::Reparented(GameObject* oldParent) {
  if (RectTransform* old = Find(oldParent); old && old->layout) {
    // It keeps the size that the layout gave it.
    if (anchor.min == anchor.max && fit == Fit::None) size = actualSize;
    // A negative value makes Place go back to the anchor's area plus `size`.
    givenSize = Vec2(kUnset);
  }
  Place();
  InvalidateLayout();
  InvalidateParent();
}

Vec2 RectTransform::AnchoredPosition() const {
  Settle();
  return at;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  at = position;
  Place();
}

Vec2 RectTransform::Size() const { return LocalRect().Size(); }

void RectTransform::SetSize(Vec2 wanted) {
  Settle();
  // In an anchor's area 300 wide, a wanted width of 200 is stored as -100.
  SetSizeDelta(wanted - AnchorArea().Size());
}

Vec2 RectTransform::SizeDelta() const {
  // Size flushes the queue, so it must come before AnchorArea, which reads the parent's size as it
  // stands.
  const Vec2 settled = Size();
  return settled - AnchorArea().Size();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (delta == size) return;
  size = delta;
  Place();
  InvalidateParent();
}

void RectTransform::SetPivot(Vec2 fraction) {
  pivot = fraction;
  Place();
  // A new pivot shifts the origin of the children's space without changing the size, so Place
  // alone would not reach them.
  PlaceChildren();
  InvalidateLayout();
  InvalidateParent();
}

void RectTransform::SetAnchor(const Anchor& to) {
  if (to.min == anchor.min && to.max == anchor.max) return;
  // An unset pivot follows the anchor, so it is pinned at its present value before the anchor
  // changes.
  pivot = Pivot();
  anchor = to;
  Place();
  InvalidateParent();
}

void RectTransform::Stretch() {
  anchor = {Vec2(0.f), Vec2(1.f)};
  at = size = Vec2(0.f);
  margin = {};
  // Places and invalidates as well. A pivot that was unset becomes the centre, 0.5.
  SetPivot(Pivot());
}

Rect RectTransform::LocalRect() const {
  Settle();
  if (queue) return OwnArea();
  // A template's rectangle is never placed.
  const Vec2 own = AnchorArea().Size() + size;
  return {-Pivot() * own, (1.f - Pivot()) * own};
}

Rect RectTransform::ScreenRect() const {
  const Rect area = LocalRect();
  return area.Bounds(GetScene().Get<Screen>().WorldToLogical() * Object().WorldMatrix());
}

Rect RectTransform::DrawnScreenRect() const {
  // Starts inside out, so the first rectangle replaces it, and finding none shows as min above
  // max.
  Rect drawn{Vec2(kInfinity), Vec2(-kInfinity)};
  const auto add = [&](const auto& self, const GameObject& object) -> void {
    if (!object.IsActive()) return;
    if (const RectTransform* rect = Find(&object); rect && rect->graphic && rect->graphic->IsEnabled()) {
      const Rect area = rect->ScreenRect();
      drawn = {glm::min(drawn.min, area.min), glm::max(drawn.max, area.max)};
    }
    for (int i = 0; i < object.ChildCount(); i++) self(self, object.Child(i));
  };
  add(add, Object());
  return drawn.min.x > drawn.max.x ? Rect{} : drawn;
}

Vec2 RectTransform::ScreenToLocal(Vec2 logical) const {
  const Mat4 toScreen = GetScene().Get<Screen>().WorldToLogical() * Object().WorldMatrix();
  const glm::mat2 plane(toScreen);
  // An object scaled to 0 or seen edge-on has no inverse; the infinite point then lies in no
  // finite rectangle.
  return std::abs(glm::determinant(plane)) > 1e-8f ? glm::inverse(plane) * (logical - Vec2(toScreen[3])) : Vec2(kInfinity);
}

RectTransform* RectTransform::ParentRect() const { return Find(Object().Parent()); }

bool RectTransform::IsArranged() const {
  const RectTransform* parent = ParentRect();
  return parent && parent->layout && !ignoreLayout;
}

Rect RectTransform::AnchorArea() const {
  const RectTransform* parent = ParentRect();
  const Rect area = margin.Inset(parent ? parent->OwnArea() : Rect{});
  return {area.At(anchor.min), area.At(anchor.max)};
}

void RectTransform::Place() {
  if (!queue) return Created();
  const Rect area = AnchorArea();
  const Vec2 before = actualSize;
  for (int axis = 0; axis < 2; axis++) {
    // A given size of 0 counts as decided. Otherwise an area of 300 with a `size` of -20 gives
    // 280, and with -400 gives 0.
    actualSize[axis] = givenSize[axis] >= 0 ? givenSize[axis] : std::max(area.Size()[axis] + size[axis], 0.f);
  }
  placing = true;
  Object().SetLocalPosition({area.At(Pivot()) + at, depth});
  placing = false;
  // Children depend on this size but not on the position, so a mere move ends here.
  if (actualSize == before) return;
  PlaceChildren();
  // A new width can change the height that the content wants, so a fitted height is worked out
  // again.
  if (layout || (Fits(1) && actualSize.x != before.x)) queue->Add(*this);
}

void RectTransform::PlaceChildren() {
  for (int i = 0; i < Object().ChildCount(); i++) {
    if (RectTransform* rect = Find(&Object().Child(i))) rect->Place();
  }
}

void RectTransform::PlaceAt(const Rect& slot) {
  // Clamped because a negative size would read as unset.
  givenSize = glm::max(slot.Size(), 0.f);
  at = slot.At(Pivot()) - AnchorArea().At(Pivot());
  Place();
}

float RectTransform::WantedWidth() const {
  if (!Fits(0)) return size.x;
  // `size` is the least that a fitted side takes: at 100, content of 60 gives 100 and content of
  // 140 gives 140.
  return std::max(size.x, layout ? layout->PreferredWidth() : graphic ? graphic->PreferredWidth() : 0.f);
}

float RectTransform::WantedHeight(float width) const {
  if (!Fits(1)) return size.y;
  return std::max(size.y, layout ? layout->PreferredHeight(width) : graphic ? graphic->PreferredHeight(width) : 0.f);
}

void RectTransform::InvalidateLayout() {
  if (!queue || (fit == Fit::None && !layout)) return;
  // The parent goes first, since it decides the room that this one has.
  if (fit != Fit::None) InvalidateParent();
  queue->Add(*this);
}

void RectTransform::InvalidateParent() {
  // The request climbs further for as long as the parents fit their own content.
  if (IsArranged()) ParentRect()->InvalidateLayout();
}

void RectTransform::Settle() const {
  if (queue) queue->Flush();
}

void RectTransform::UpdateLayout() {
  if (fit != Fit::None && !IsArranged()) {
    if (Fits(0)) givenSize.x = WantedWidth();
    // The width is settled first, since the height of wrapped content depends on it.
    if (Fits(1)) givenSize.y = WantedHeight(Fits(0) ? givenSize.x : actualSize.x);
    Place();
  }
  if (layout) layout->Arrange(OwnArea());
}

}  // namespace engine
