#include "game/interface/anchoring/ScreenSpaceUIElement.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/anchoring/ScreenSpaceUIReferences.h"

namespace grimvale {

REGISTER_CLASS(ScreenSpaceUIElement);
REGISTER_CLASS(ClampedScreenSpaceUIElement);

void ScreenSpaceUIElement::Describe(Schema<ScreenSpaceUIElement>& schema) {
  schema.Field("target", &ScreenSpaceUIElement::target);
  schema.Field("m_offset", &ScreenSpaceUIElement::m_offset);
  schema.Field("uiLayer", &ScreenSpaceUIElement::uiLayer);
  schema.Field("clearance", &ScreenSpaceUIElement::clearance);
}

bool ScreenSpaceUIElement::CanConvert() {
  return ScreenSpaceUIReferences::instance && ScreenSpaceUIReferences::instance->WorldCamera();
}

Vec3 ScreenSpaceUIElement::ConvertWorldSpaceToScreenSpace(Vec3 worldPoint) {
  if (!CanConvert()) return Vec3(0.f);
  const ScreenSpaceUIReferences& references = *ScreenSpaceUIReferences::instance;
  return {(Vec2(references.WorldCamera()->WorldToViewport(worldPoint)) - 0.5f) * references.mainCanvas->Size(), 0.f};
}

void ScreenSpaceUIElement::SetTarget(GameObject* newTarget) {
  target = newTarget;
  useVector3 = false;
}

void ScreenSpaceUIElement::SetTrackingPosition(Vec3 worldPoint) {
  trackingPosition = worldPoint;
  useVector3 = true;
}

void ScreenSpaceUIElement::SetPosition() {
  if (!CanConvert() || (!useVector3 && !target)) return;
  anchored = ConvertWorldSpaceToScreenSpace((useVector3 ? trackingPosition : target->Position()) + m_offset);
  Object().SetLocalPosition(anchored + Vec3(0, lift, 0));
}

void ScreenSpaceUIElement::SetLift(float value) {
  if (value == std::exchange(lift, value)) return;
  Object().SetLocalPosition(anchored + Vec3(0, lift, 0));
}

Rect ScreenSpaceUIElement::Footprint() const {
  const Rect drawn = RectTransform::Of(Object()).DrawnScreenRect();
  return {drawn.min - Vec2(0, lift), drawn.max - Vec2(0, lift)};
}

void ScreenSpaceUIElement::Enabled() {
  static uint64_t births = 0;
  birth = ++births;
  if (clearance != Clearance::Overlaps && ScreenSpaceUIReferences::instance) ScreenSpaceUIReferences::instance->Join(*this);
}

void ScreenSpaceUIElement::Disabled() {
  lift = 0;
  if (ScreenSpaceUIReferences::instance) ScreenSpaceUIReferences::instance->Leave(*this);
}

void ScreenSpaceUIElement::Start() {
  if (const ScreenSpaceUIReferences* references = ScreenSpaceUIReferences::instance) {
    Object().SetParent(references->GetLayer(uiLayer), Keep::LocalPose);
  }
  Object().SetLocalScale(Vec3(1.f));
  // This frame may have no physics step, and is drawn all the same.
  PhysicsStep();
}

void ClampedScreenSpaceUIElement::Describe(Schema<ClampedScreenSpaceUIElement>& schema) {
  schema.Extends<ScreenSpaceUIElement>();
  schema.Field("edgePercentatge", &ClampedScreenSpaceUIElement::edgePercentatge);
}

void ClampedScreenSpaceUIElement::PhysicsStep() {
  if (!target || !CanConvert()) return;
  const Vec3 limit{ScreenSpaceUIReferences::instance->mainCanvas->Size() * 0.5f * edgePercentatge, 0.f};
  Object().SetLocalPosition(glm::clamp(ConvertWorldSpaceToScreenSpace(target->Position() + m_offset), -limit, limit));
}

}  // namespace grimvale
