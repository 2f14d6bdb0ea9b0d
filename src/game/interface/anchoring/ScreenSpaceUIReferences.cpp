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
}

// Each layer makes room on its own: numbers stack over numbers and labels over labels, and both keep off what holds its place.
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
  for (auto first = rising.begin(); first != rising.end();) {
    const auto last = std::find_if(first, rising.end(), [&](auto* element) { return element->uiLayer != (*first)->uiLayer; });
    rects.clear();
    for (auto it = first; it != last; ++it) rects.push_back({(*it)->Footprint(), (*it)->KeepsItsRise() ? (*it)->Lift() : 0});
    const std::vector<float> lifts = RiseClear(held, rects, clearanceGap);
    for (auto it = first; it != last; ++it) (*it)->SetLift(lifts[it - first]);
    first = last;
  }
}

const Camera* ScreenSpaceUIReferences::WorldCamera() const { return mainCam ? mainCam.Get() : Camera::Main(GetScene()); }

GameObject* ScreenSpaceUIReferences::GetLayer(int index) const {
  if (index >= 0 && index < std::ssize(uiLayers) && uiLayers[index]) return uiLayers[index];
  LogError("You need to add layer in screenspace UI references");
  return nullptr;
}

}  // namespace grimvale
