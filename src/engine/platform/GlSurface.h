#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// Something that the machine lacks, in one plain line for the player.
struct PlatformError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A current OpenGL ES 3.0 context and what it draws on. Constructors throw a PlatformError.
class GlSurface {
 public:
  /// Without a display, for drawing into textures.
  GlSurface();
  /// A resizable portrait window that fits the desktop.
  explicit GlSurface(const std::string& title);
  ~GlSurface();
  GlSurface(const GlSurface&) = delete;

  Int2 PixelSize() const;
  /// The size in the units of mouse events, which differs on dense displays.
  Int2 PointSize() const;
  void Present();

 private:
  void Open(const std::string& title, Int2 size, unsigned flags);

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace engine
