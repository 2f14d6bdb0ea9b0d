#include "engine/render/camera/CameraSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Screen.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Draws the world with about as many pixels on every screen, and with fewer while frames run long.
class DynamicRenderScale : public Component {
 public:
  static void Describe(Schema<DynamicRenderScale>& schema) {
    schema.Field("referenceResolution", &DynamicRenderScale::referenceResolution);
    schema.Field("framesPerSecond", &DynamicRenderScale::framesPerSecond);
  }

 private:
  void Start() override {
    const Int2 size = GetScene().Get<Screen>().PixelSize();
    const float share = static_cast<float>(size.x * size.y) / (referenceResolution.x * referenceResolution.y);
    const float scale = std::clamp(1.f / std::sqrt(share), 0.5f, 1.5f);
    CameraSystem& cameras = GetScene().Get<CameraSystem>();
    cameras.renderScale = scale;
    cameras.frameBudget = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
    LogInfo("Resolution: {}x{}, Render Scale: {}", size.x, size.y, scale);
  }

  /// The screen whose scale is 1.
  Vec2 referenceResolution{1080, 1920};
  /// The rate that a fight should hold; a little above 30, so that its slower frames do too.
  float framesPerSecond = 32;
};

REGISTER_CLASS(DynamicRenderScale);

}  // namespace grimvale
