/*
 * Works out a camera's axes, matrix and frustum once, then hands them to the shaders that draw for
 * it. The serial number tells a shader's uniforms for this view from those left by another.
 */
#include "engine/render/RenderView.h"

#include "engine/render/gl/Shader.h"

namespace engine {
namespace {

const Vec3 kToSun = Normalized(Vec3(-0.5f, 0.8f, -0.33f));
uint64_t viewsMade = 0;

}  // namespace

// The frustum is built from the member viewProjection, so that must stay declared before it.
RenderView::RenderView(Gpu& gpu, Vec3 position, Quat rotation, const Mat4& projection, const Lighting& lighting, uint32_t layers)
    : gpu(gpu),
      position(position),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      viewProjection(projection * glm::inverse(Compose(position, rotation, Vec3(1)))),
      frustum(viewProjection),
      lighting(lighting),
      layers(layers),
      serial(++viewsMade) {}

Shader& RenderView::Use(std::string_view name, std::string_view defines) const {
  Shader& shader = gpu.Use(name, defines);
  // A shader remembers the last view that filled it, so repeated calls within one view skip the
  // uniforms. A sight changed after the first call would therefore not reach that shader.
  if (std::exchange(shader.viewSerial, serial) == serial) return shader;
  shader.Set("uViewProjection", viewProjection);
  shader.Set("uEye", position);
  shader.Set("uToCamera", -forward);
  shader.Set("uCameraRight", right);
  shader.Set("uCameraUp", up);
  shader.Set("uSun", kToSun);
  shader.Set("uHalfway", Normalized(kToSun - forward));
  shader.Set("uRimSide", Normalized(right + up * 0.45f));
  lighting.Apply(shader);
  sight.Apply(shader);
  return shader;
}

}  // namespace engine
