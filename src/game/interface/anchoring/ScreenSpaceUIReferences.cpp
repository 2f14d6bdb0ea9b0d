#include "game/interface/anchoring/ScreenSpaceUIReferences.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace grimvale {

REGISTER_CLASS(ScreenSpaceUIReferences);

void ScreenSpaceUIReferences::Describe(Schema<ScreenSpaceUIReferences>& schema) {
  schema.Field("uiLayers", &ScreenSpaceUIReferences::uiLayers);
  schema.Field("mainCanvas", &ScreenSpaceUIReferences::mainCanvas);
  schema.Field("mainCam", &ScreenSpaceUIReferences::mainCam);
  schema.Field("FlyDestinations", &ScreenSpaceUIReferences::FlyDestinations);
}

const Camera* ScreenSpaceUIReferences::WorldCamera() const { return mainCam ? mainCam.Get() : Camera::Main(GetScene()); }

GameObject* ScreenSpaceUIReferences::GetLayer(int index) const {
  if (index >= 0 && index < std::ssize(uiLayers) && uiLayers[index]) return uiLayers[index];
  LogError("You need to add layer in screenspace UI references");
  return nullptr;
}

}  // namespace grimvale
