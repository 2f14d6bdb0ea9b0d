#pragma once

#include <functional>

#include "engine/platform/GlSurface.h"

union SDL_Event;

namespace engine {

class Scene;

/// Runs a scene in a window: feeds it the player's input and steps it in real time, at no more than 60 frames a second.
class Window {
 public:
  /// Throws a PlatformError when there is no display or no GL.
  explicit Window(const std::string& title) : surface(title) {}

  /// Tells the scene the window's size. Call it before the first interface is made.
  void Attach(Scene& scene);
  /// Steps and paints until the window is closed, a signal asks or the scene does.
  void Run(Scene& scene, const std::function<void()>& paint);

 private:
  void Handle(const SDL_Event& event, Scene& scene);

  GlSurface surface;
  bool minimised = false;
};

}  // namespace engine
