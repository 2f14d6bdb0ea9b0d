#include "game/interface/anchoring/ScreenSpaceUIReferences.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RiseClear.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace grimvale {

REGISTER_CLASS(ScreenSpaceUIReferences);

void ScreenSpaceUIReferences::Describe(Schema<ScreenSpaceUIReferences>& schema) {
  schema.Field("uiLayers", &ScreenSpaceUIReferences::uiLayers);
  schema.Field("mainCanvas", &ScreenSpaceUIReferences::mainCanvas);
  schema.Field("mainCam", &ScreenSpaceUIReferences::mainCam);
  schema.Field("FlyDestinations", &ScreenSpaceUIReferences::FlyDestinations);
  schema.Field("clearanceGap", &ScreenSpaceUIReferences::clearanceGap);
  schema.Field("keepsClearOf", &ScreenSpaceUIReferences::keepsClearOf);
}

// Each layer makes room within itself, and for the layers it keeps clear of: numbers stack over numbers, labels over labels,
// numbers rise over labels, and all keep off what holds its place. Lower layers settle first, so a label never moves for a
// number.
void ScreenSpaceUIReferences::LateUpdate() {
  if (sharing.empty()) return;
  std::vector<Rect> held;
  std::vector<ScreenSpaceUIElement*> rising;
  for (ScreenSpaceUIElement* element : sharing) {
    if (element->clearance == Clearance::Holds) {
      held.push_back(element->Footprint());
    } else {
      rising.push_back(element);
    }
  }
  std::ranges::sort(rising, {},
                    [](const ScreenSpaceUIElement* element) { return std::pair(element->uiLayer, element->Birth()); });
  std::vector<Rising> rects;
  rects.reserve(rising.size());
  for (const ScreenSpaceUIElement* element : rising) {
    rects.push_back({element->Footprint(), element->KeepsItsRise() ? element->Lift() : 0, element->uiLayer});
  }
  const std::vector<float> lifts = RiseClear(held, rects, clearanceGap, keepsClearOf);
  for (size_t i = 0; i < rising.size(); i++) rising[i]->SetLift(lifts[i]);
}

const Camera* ScreenSpaceUIReferences::WorldCamera() const { return mainCam ? mainCam.Get() : Camera::Main(GetScene()); }

GameObject* ScreenSpaceUIReferences::GetLayer(int index) const {
  if (index >= 0 && index < std::ssize(uiLayers) && uiLayers[index]) return uiLayers[index];
  LogError("You need to add layer in screenspace UI references");
  return nullptr;
}

}  // namespace grimvale
