#include "engine/ui/RectTransform.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace engine {

REGISTER_COMPONENT(RectTransform);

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

RectTransform* RectTransform::Find(const Object* object) {
  return object ? static_cast<RectTransform*>(object->GetPlacement()) : nullptr;
}

RectTransform& RectTransform::Of(Object& object) {
  if (RectTransform* found = Find(&object)) return *found;
  if (auto* uncreated = object.GetComponent<RectTransform>()) {
    uncreated->Created();
    return *uncreated;
  }
  auto& added = object.AddComponent<RectTransform>();
  added.Stretch();
  return added;
}

void RectTransform::Created() {
  queue = &GetScene().Get<LayoutQueue>();
  GetObject().SetPlacement(this);
  Place();
  PlaceChildren();
}

void RectTransform::Enabled() {
  InvalidateLayout();
  InvalidateParent();
}

void RectTransform::Disabled() { InvalidateParent(); }

void RectTransform::Destroyed() { GetObject().SetPlacement(nullptr); }

void RectTransform::Moved(Vec3 localPosition) {
  if (!placing) at = Vec2(localPosition) - AnchorArea().At(Pivot());
}

void RectTransform::Reparented(Object* oldParent) {
  if (RectTransform* old = Find(oldParent); old && old->layout) {
    old->InvalidateLayout();
    // It keeps the size that the layout gave it.
    if (anchor.min == anchor.max && fit == Fit::None) size = actualSize;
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
  SetSizeDelta(wanted - AnchorArea().Size());
}

Vec2 RectTransform::SizeDelta() const {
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
  PlaceChildren();
  InvalidateLayout();
  InvalidateParent();
}

void RectTransform::SetAnchor(const Anchor& to) {
  if (to.min == anchor.min && to.max == anchor.max) return;
  pivot = Pivot();
  anchor = to;
  Place();
  InvalidateParent();
}

void RectTransform::Stretch() {
  anchor = {Vec2(0.f), Vec2(1.f)};
  at = size = Vec2(0.f);
  margin = {};
  SetPivot(Pivot());
}

Rect RectTransform::LocalRect() const {
  Settle();
  if (queue) return OwnArea();
  // A template's own rectangle, or one that has never been active.
  const Vec2 own = AnchorArea().Size() + size;
  return {-Pivot() * own, (1.f - Pivot()) * own};
}

Rect RectTransform::ScreenRect() const {
  const Rect area = LocalRect();
  return area.Bounds(GetScene().Get<Screen>().WorldToLogical() * GetObject().WorldMatrix());
}

Vec2 RectTransform::ScreenToLocal(Vec2 logical) const {
  const Mat4 toScreen = GetScene().Get<Screen>().WorldToLogical() * GetObject().WorldMatrix();
  const glm::mat2 plane(toScreen);
  return std::abs(glm::determinant(plane)) > 1e-8f ? glm::inverse(plane) * (logical - Vec2(toScreen[3])) : Vec2(kInfinity);
}

RectTransform* RectTransform::ParentRect() const { return Find(GetObject().Parent()); }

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
    actualSize[axis] = givenSize[axis] >= 0 ? givenSize[axis] : std::max(area.Size()[axis] + size[axis], 0.f);
  }
  placing = true;
  GetObject().SetLocalPosition({area.At(Pivot()) + at, 0.f});
  placing = false;
  if (actualSize == before) return;
  PlaceChildren();
  if (layout || (Fits(1) && actualSize.x != before.x)) queue->Add(*this);
}

void RectTransform::PlaceChildren() {
  for (Object* child : GetObject().Children()) {
    if (RectTransform* rect = Find(child)) rect->Place();
  }
}

void RectTransform::PlaceAt(const Rect& slot) {
  givenSize = glm::max(slot.Size(), 0.f);
  at = slot.At(Pivot()) - AnchorArea().At(Pivot());
  Place();
}

float RectTransform::WantedWidth() const {
  if (!Fits(0)) return size.x;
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
  if (IsArranged()) ParentRect()->InvalidateLayout();
}

void RectTransform::Settle() const {
  if (queue) queue->Flush();
}

void RectTransform::UpdateLayout() {
  if (fit != Fit::None && !IsArranged()) {
    if (Fits(0)) givenSize.x = WantedWidth();
    if (Fits(1)) givenSize.y = WantedHeight(Fits(0) ? givenSize.x : actualSize.x);
    Place();
  }
  if (layout) layout->Arrange(OwnArea());
}

}  // namespace engine
