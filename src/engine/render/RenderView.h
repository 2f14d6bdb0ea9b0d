#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Sight.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/lighting/Lighting.h"

namespace engine {

/// What one camera sees in one frame: all that a Drawable needs in order to draw.
class RenderView {
 public:
  /// The camera looks along its own +z. `layers` has a bit for each layer that it draws.
  RenderView(Gpu& gpu, Vec3 position, Quat rotation, const Mat4& projection, const Lighting& lighting, uint32_t layers = ~0u);

  /// Gpu::Use, with uViewProjection, uEye, uToCamera, uCameraRight, uCameraUp, the light's and the sight's uniforms set.
  Shader& Use(std::string_view shader, std::string_view defines = {}) const;
  /// Makes the shader current that draws a Mesh of props, already in world space. With SIGHT, it cuts them away round the figure
  /// in sight; use that only where they may stand in front of it (Sight::MayCut).
  Shader& UsePropShader() const { return Use("model"); }
  bool Shows(int layer) const { return layers >> layer & 1; }

  Gpu& gpu;
  const Vec3 position, right, up, forward;
  const Mat4 viewProjection;
  const Frustum frustum;
  const Lighting lighting;
  const uint32_t layers;
  /// Set before the first Use.
  Sight sight;
  SightProbe probe = SightProbe::None;

 private:
  const uint64_t serial;
};

}  // namespace engine
