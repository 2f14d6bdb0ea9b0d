/*
 * Draws the main camera's view into worldImage at a scale of its own, copies that to the
 * destination and lays the interface over it at the destination's resolution. Both Paint methods
 * take the scale from the pace of recent frames, while Screenshot fixes it and leaves the pace
 * alone. CountSight does without the interface: it draws the camera's view twice and reads the
 * pixels back. Whichever gets to draw first performs the rehearsals.
 */
#include "engine/render/FramePainter.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ShippedContent.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Screen.h"

namespace engine {

FramePainter::FramePainter() : gpu(SourceFolder() + "/content/shaders") {}

float FramePainter::RenderScaleOf(Scene& scene) const {
  // Above 1 the world is supersampled, which a software renderer does not get.
  return std::clamp(scene.Get<CameraSystem>().renderScale, 0.1f, gpu.IsSoftware() ? 1.f : 2.f);
}

float FramePainter::PacedScaleOf(Scene& scene) {
  const auto now = std::chrono::steady_clock::now();
  // The first frame has none before it, and FramePace leaves an interval of 0 out of its count.
  const double interval = lastFrame == decltype(lastFrame){} ? 0 : std::chrono::duration<double>(now - lastFrame).count();
  lastFrame = now;
  return RenderScaleOf(scene) * pace.Next(interval, scene.Get<CameraSystem>().frameBudget);
}

void FramePainter::Paint(Scene& scene) {
  const Screen& screen = scene.Get<Screen>();
  PaintInto(scene, {0, {screen.ViewportOrigin(), screen.PixelSize()}}, PacedScaleOf(scene));
}

void FramePainter::Paint(Scene& scene, RenderTarget& target, Int2 size) {
  target.Prepare(gpu, size);
  PaintInto(scene, {target.Id(), {{0, 0}, size}}, PacedScaleOf(scene));
}

Bitmap FramePainter::Screenshot(Scene& scene, Int2 size) {
  RenderTarget target;
  target.Prepare(gpu, size);
  // At 2, a picture of 1080 by 1920 comes from a world image of 2160 by 3840.
  PaintInto(scene, {target.Id(), {{0, 0}, size}}, 2);
  Bitmap picture(size);
  std::memcpy(picture.texels.data(), target.Read(gpu).data(), picture.texels.size() * sizeof(Texel));
  return picture;
}

SightCount FramePainter::CountSight(Scene& scene, Int2 size) {
  SightCount count;
  const Camera* camera = Camera::Main(scene);
  if (!camera) return count;
  if (!std::exchange(rehearsed, true)) Rehearsals::Perform(gpu);
  RenderTarget target;
  target.Prepare(gpu, size, true);
  const Gpu::Destination before = gpu.CurrentDestination();
  gpu.DrawInto(target);
  // Four bytes a pixel: red marks the figure, green its silhouette.
  camera->Paint(gpu, SightProbe::Alone);
  const std::vector<uint8_t> alone = target.Read(gpu);
  for (size_t i = 0; i < alone.size(); i += 4) count.own += alone[i] > 127;
  camera->Paint(gpu, SightProbe::Together);
  const std::vector<uint8_t> together = target.Read(gpu);
  for (size_t i = 0; i < together.size(); i += 4) {
    count.shown += together[i] > 127;
    count.outlined += together[i + 1] > 127;
  }
  gpu.DrawInto(before);
  return count;
}

void FramePainter::PaintInto(Scene& scene, const Gpu::Destination& destination, float renderScale) {
  if (!std::exchange(rehearsed, true)) Rehearsals::Perform(gpu);
  // Reset after the rehearsals, so that their draws do not count towards this frame.
  gpu.counters = {};
  const Vec2 pixels = destination.viewport.size, logical = scene.Get<Screen>().LogicalSize();

  // The interface is collected first, because that tells which cameras' textures are on show, and whether it hides the world.
  atlas.Trim();
  CanvasSystem& canvases = scene.Get<CanvasSystem>();
  // The scale is pixels per logical unit: 1080 pixels over a logical width of 540 give 2.
  canvases.Draw(interface, pixels.x / logical.x);
  for (Camera* camera : scene.Get<CameraSystem>().cameras) camera->PaintRequestedPicture(gpu);

  // Under an interface that covers the screen, the world is neither drawn nor copied.
  const Camera* camera = canvases.CoversScreen() ? nullptr : Camera::Main(scene);
  if (camera) {
    worldImage.Prepare(gpu, glm::round(pixels * renderScale), true);
    gpu.DrawInto(worldImage);
    camera->Paint(gpu);
  }
  gpu.DrawInto(destination);
  // Without a camera, this black is what lies behind the interface.
  gpu.Clear(kBlack);
  if (camera) worldImage.CopyToDestination(gpu);
  interfacePainter.Paint(gpu, interface, glm::ortho(0.f, logical.x, 0.f, logical.y, -1e4f, 1e4f));
}

}  // namespace engine
