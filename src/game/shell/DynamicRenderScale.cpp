#include "engine/render/camera/CameraSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Screen.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Draws the world with about as many pixels on every screen.
class DynamicRenderScale : public Component {
 public:
  static void Describe(Schema<DynamicRenderScale>& schema) {
    schema.Field("referenceResolution", &DynamicRenderScale::referenceResolution);
  }

 private:
  void Start() override {
    const Int2 size = GetScene().Get<Screen>().PixelSize();
    const float share = static_cast<float>(size.x * size.y) / (referenceResolution.x * referenceResolution.y);
    const float scale = std::clamp(1.f / std::sqrt(share), 0.5f, 1.5f);
    GetScene().Get<CameraSystem>().renderScale = scale;
    LogInfo("Resolution: {}x{}, Render Scale: {}", size.x, size.y, scale);
  }

  /// The screen whose scale is 1.
  Vec2 referenceResolution{1080, 1920};
};

REGISTER_CLASS(DynamicRenderScale);

}  // namespace grimvale
