/*
 * Turns SDL's events into calls on the scene's Input and steps the scene by the time that really
 * passed. Each pass of Run waits for the frame's turn, empties the event queue, then steps, paints
 * and presents. Handle sets minimised, and while it is set Run goes on polling but skips the rest.
 * Attach serves both the start and later changes of size.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "engine/ui/input/Input.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kFrameLength{1'000'000'000 / 60};

// A signal handler may portably write to little else than this type, so it only raises the flag,
// and Run looks at it once a pass.
volatile std::sig_atomic_t signalled = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

}  // namespace

void Window::Attach(Scene& scene) {
  scene.Get<Desktop>().hasWindow = true;
  scene.Get<Screen>().SetWindowSize(surface.PixelSize());
}

void Window::Run(Scene& scene, const std::function<void()>& paint) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });
  // One frame back, so that the first wait ends at once and the first step gets about a sixtieth
  // of a second rather than almost nothing.
  Clock::time_point previous = Clock::now() - kFrameLength;
  while (!signalled && !scene.IsQuitRequested()) {
    std::this_thread::sleep_until(previous + kFrameLength);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, scene);
    const Clock::time_point now = Clock::now();
    // This moves previous on even while minimised, so the first step afterwards does not cover the
    // whole absence. A pass that took 25 ms gives one step of 0.025 s; no extra steps make up for
    // it.
    const std::chrono::duration<float> taken = now - std::exchange(previous, now);
    if (minimised) continue;
    scene.Step(taken.count());
    paint();
    surface.Present();
  }
}

// SDL reports a touch as the mouse too, which makes the two one pointer.
void Window::Handle(const SDL_Event& event, Scene& scene) {
  Input& input = scene.Get<Input>();
  const auto logical = [&](int x, int y) {
    // Mouse events come in points: in a window 540 points and 1080 pixels wide, x = 100 is pixel
    // 200.
    return scene.Get<Screen>().WindowToLogical(Vec2(x, y) * Vec2(surface.PixelSize()) / Vec2(surface.PointSize()));
  };
  switch (event.type) {
    case SDL_QUIT: return scene.RequestQuit();
    case SDL_MOUSEMOTION: return input.MovePointer(logical(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.TypeText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PressPointer(logical(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.ReleasePointer(logical(event.button.x, event.button.y));
      return;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) input.TypeText(scene.Get<Desktop>().Clipboard());
      if (const auto key = KeyOf(event.key.keysym.sym)) input.PressKey(*key);
      return;
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) input.ReleaseKey(*key);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Attach(scene);
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) scene.SetPaused(minimised = true);
      // Both end the pause, since a minimised window can come back maximised.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        scene.SetPaused(minimised = false);
      }
      return;
    default: return;
  }
}

}  // namespace engine
