/*
 * Marks a canvas on its rectangle from creation to destruction, but registers it as a root, sized
 * to the screen, only when it is enabled without a parent rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Screen.h"

namespace engine {

REGISTER_CLASS(Canvas);
REGISTER_CLASS(CanvasGroup);

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("order", &Canvas::order);
  schema.Field("beneathInterface", &Canvas::beneathInterface);
}

// Not tied to enabling: the walk in CanvasSystem must still find a disabled canvas here to skip
// its subtree.
void Canvas::Created() { GetRect().canvas = this; }

void Canvas::Enabled() {
  if (GetRect().ParentRect()) return;
  GetScene().Get<CanvasSystem>().roots.Add(*this, rootSlot);
  GetScene().Get<Screen>().onLogicalSizeChanged.SubscribeOnce(this, &Canvas::CoverScreen);
  CoverScreen();
}

void Canvas::Disabled() { GetScene().Get<CanvasSystem>().roots.Remove(rootSlot); }

void Canvas::Destroyed() {
  if (RectTransform* rect = RectTransform::Find(&Object())) rect->canvas = nullptr;
}

void Canvas::CoverScreen() {
  if (GetRect().ParentRect()) return;
  GetRect().SetSizeDelta(GetScene().Get<Screen>().LogicalSize());
  // One logical unit of the interface becomes 1 / kLogicalPerWorldUnit of the world, so the size
  // above can stay in logical units.
  Object().SetLocalScale(Vec3(1 / Screen::kLogicalPerWorldUnit));
  Object().SetLocalPosition({0, 0, Screen::kCanvasDepth});
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha);
  schema.Field("takesPointer", &CanvasGroup::takesPointer);
  schema.Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

}  // namespace engine
