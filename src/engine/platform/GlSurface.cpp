#include "engine/platform/GlSurface.h"

#include <SDL.h>
#include <fmt/format.h>

#if __has_feature(address_sanitizer)
// Once the GL driver is unloaded, what its globals held looks leaked.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>"; }
#endif

namespace engine {
namespace {

bool StartVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // What is missing is said in one line of ours. Through GLX, a missing driver would end the program with a protocol error.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_setenv("EGL_LOG_LEVEL", "fatal", false);
  // Without these, merely asking for Wayland prints an error.
  if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// SDL falls back to a driver that shows nothing when it finds no display.
bool IsInvisibleFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

GlSurface::GlSurface() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (!StartVideo()) throw PlatformError(fmt::format("Cannot draw without a display: {}", SDL_GetError()));
  Open("", {540, 960}, SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title) {
  if (!StartVideo() || IsInvisibleFallback()) throw PlatformError("There is no display to open a window on.");
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::clamp(desktop.h * 9 / 10 / 16 * 16, 480, 1280);
  Open(title, {height * 9 / 16, height}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window, 180, 320);
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void GlSurface::Open(const std::string& title, Int2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags | SDL_WINDOW_OPENGL);
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (context) return;
  const std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw PlatformError(fmt::format("OpenGL ES 3.0 is not available: {}", reason));
}

GlSurface::~GlSurface() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Int2 GlSurface::PixelSize() const {
  Int2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

Int2 GlSurface::PointSize() const {
  Int2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

void GlSurface::Present() { SDL_GL_SwapWindow(window); }

}  // namespace engine
