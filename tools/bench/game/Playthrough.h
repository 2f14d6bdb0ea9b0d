#pragma once

#include "common/Driver.h"
#include "common/TempFolder.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/FramePainter.h"

namespace grimvale {

class Enemy;
class GameActor;

constexpr Int2 kBenchWindow{540, 960};
/// The window that `./play` opens on a display 1,440 pixels tall or more.
constexpr Int2 kLargestDefaultWindow{720, 1280};

/// The real game of a new player, past the splash screen.
class Playthrough {
 public:
  explicit Playthrough(const Path& dataFolder, Int2 window = kBenchWindow);

  /// An alerted enemy in a ring round the hero.
  Enemy& Spawn(std::string_view key, float nearest, float furthest);

  Driver driver;
};

/// Stands in for the window: paints into a texture of the measurements' size, and waits for the picture.
struct Easel {
  void Paint(Scene& scene) {
    painter.Paint(scene, target, size);
    painter.gpu.Finish();
  }

  Int2 size = kBenchWindow;

  GlSurface surface;
  FramePainter painter;
  RenderTarget target;
};

/// Gives an actor more health than a measurement can take.
void Toughen(GameActor& actor);

}  // namespace grimvale
