#pragma once

#include <chrono>

#include "engine/render/FramePace.h"
#include "engine/render/Sight.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/sprites/DrawList.h"
#include "engine/render/sprites/DrawListPainter.h"

namespace engine {

class Scene;

/// Paints whole frames: the main camera's picture, then the interface. It changes nothing that the simulation reads.
/// Make it after the GL context, and free it before. Its first frame also performs the rehearsals, so that a splash screen
/// pays for what the first picture of the world would otherwise take.
class FramePainter {
 public:
  FramePainter();

  /// Into the window, where the scene's Screen says, between black bars.
  void Paint(Scene& scene);
  /// Into a texture of that size.
  void Paint(Scene& scene, RenderTarget& target, Int2 size);
  /// With the 3D image supersampled.
  Bitmap Screenshot(Scene& scene, Int2 size = {1080, 1920});
  /// Draws the main camera's picture at that size twice, the figure in sight alone and with everything else, and counts.
  SightCount CountSight(Scene& scene, Int2 size);

  /// Its counters tell what the last frame took.
  Gpu gpu;
  /// How much of the wanted resolution the 3D image gets, by how long the frames take.
  FramePace pace;

 private:
  void PaintInto(Scene& scene, const Gpu::Destination& destination, float renderScale);
  float RenderScaleOf(Scene& scene) const;
  /// The scale for a frame that is painted now, as one of a run of frames.
  float PacedScaleOf(Scene& scene);

  RenderTarget worldImage;
  Atlas atlas;
  DrawList interface{atlas};
  DrawListPainter interfacePainter;
  bool rehearsed = false;
  std::chrono::steady_clock::time_point lastFrame;
};

}  // namespace engine
