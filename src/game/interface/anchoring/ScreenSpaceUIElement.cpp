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
  Object().SetLocalPosition(ConvertWorldSpaceToScreenSpace((useVector3 ? trackingPosition : target->Position()) + m_offset));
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
