/*
 * Keeps UI elements over points of the 3D world. SetPosition turns a target or a fixed point into
 * canvas coordinates and stores the result in anchored; lift and sideStep are added on top, so
 * each can change without projecting again. Enabled joins an element that may not overlap to
 * ScreenSpaceUIReferences, and Footprint and HeadOf give the room it takes on the screen.
 * Conversions need the references instance and its world camera, and give zero or an empty
 * rectangle without them.
 */
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/models/ModelRenderer.h"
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
  schema.Field("holdsHead", &ScreenSpaceUIElement::holdsHead);
}

bool ScreenSpaceUIElement::CanConvert() {
  return ScreenSpaceUIReferences::instance && ScreenSpaceUIReferences::instance->WorldCamera();
}

Vec3 ScreenSpaceUIElement::ConvertWorldSpaceToScreenSpace(Vec3 worldPoint) {
  if (!CanConvert()) return Vec3(0.f);
  const ScreenSpaceUIReferences& references = *ScreenSpaceUIReferences::instance;
  // Counted from the canvas centre: a viewport point of (0.75, 0.5) on a 1920 by 1080 canvas gives
  // (480, 0).
  return {(Vec2(references.WorldCamera()->WorldToViewport(worldPoint)) - 0.5f) * references.mainCanvas->Size(), 0.f};
}

Vec2 ScreenSpaceUIElement::ConvertWorldSpaceToScreen(Vec3 worldPoint) {
  if (!CanConvert()) return Vec2(0.f);
  const ScreenSpaceUIReferences& references = *ScreenSpaceUIReferences::instance;
  return references.mainCanvas->ScreenRect().At(Vec2(references.WorldCamera()->WorldToViewport(worldPoint)));
}

Rect ScreenSpaceUIElement::HeadOf(const GameObject& figure) {
  ModelRenderer* model = figure.GetComponentInChildren<ModelRenderer>();
  if (!CanConvert() || !model) return {};
  const Sight sight = model->SightOf(ScreenSpaceUIReferences::instance->WorldCamera()->Object().Right());
  // Starts inside out, so that the first corner sets both min and max.
  Rect head{Vec2(kInfinity), Vec2(-kInfinity)};
  // The four corners span the upper half of the figure: with height 2 and halfWidth 0.5 they lie 1
  // and 2 above the feet and 0.5 to either side.
  for (const float up : {0.5f, 1.f}) {
    for (const float across : {-1.f, 1.f}) {
      const Vec2 seen =
          ConvertWorldSpaceToScreen(sight.feet + sight.up * (sight.height * up) + sight.across * (sight.halfWidth * across));
      head = {glm::min(head.min, seen), glm::max(head.max, seen)};
    }
  }
  return sight.height > 0 && sight.halfWidth > 0 ? head : Rect{};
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
  Object().SetLocalPosition(anchored + Vec3(sideStep, lift, 0));
}

void ScreenSpaceUIElement::SetLift(float value) {
  // The place is worked out from anchored and not from where the element is now, so going from 10
  // to 15 lifts it by 15 in all, not 25.
  if (value == std::exchange(lift, value)) return;
  Object().SetLocalPosition(anchored + Vec3(sideStep, lift, 0));
}

void ScreenSpaceUIElement::SetSideStep(float value) {
  if (value == std::exchange(sideStep, value)) return;
  Object().SetLocalPosition(anchored + Vec3(sideStep, lift, 0));
}

Rect ScreenSpaceUIElement::Footprint() const {
  const Rect drawn = RectTransform::Of(Object()).DrawnScreenRect();
  // Takes the lift out again, so the footprint does not move when the element is lifted; sideStep
  // stays in.
  Rect footprint{drawn.min - Vec2(0, lift), drawn.max - Vec2(0, lift)};
  const Rect head = holdsHead && clearance == Clearance::Holds && target ? HeadOf(*target) : Rect{};
  if (head.IsEmpty()) return footprint;
  if (drawn.IsEmpty()) return head;
  return {glm::min(footprint.min, head.min), glm::max(footprint.max, head.max)};
}

void ScreenSpaceUIElement::Enabled() {
  static uint64_t births = 0;
  // Grows with each enabling, so an element enabled again counts as newer than those enabled
  // before it.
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
  // A 1920 by 1080 canvas and an edgePercentatge of 0.9 give limits of 864 and 486 either side of
  // the centre; an element whose target is beyond them stays at the border.
  const Vec3 limit{ScreenSpaceUIReferences::instance->mainCanvas->Size() * 0.5f * edgePercentatge, 0.f};
  Object().SetLocalPosition(glm::clamp(ConvertWorldSpaceToScreenSpace(target->Position() + m_offset), -limit, limit));
}

}  // namespace grimvale
