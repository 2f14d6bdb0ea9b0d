#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "engine/render/Sight.h"
#include "game/shell/Game.h"

namespace backend {
class EmbeddedClient;
}

namespace grimvale {

/// Wednesday, 14 January 2026, 12:00 UTC.
constexpr int64_t kDefaultNow = 1'768'392'000'000;

/// A command that could not be carried out, or an expectation that does not hold.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, at a fixed 60 frames a second, through real pointer and key events.
/// Points are in logical units from the screen's bottom left.
class Driver {
 public:
  /// Something on the screen.
  struct Target {
    GameObject* object;
    Vec2 centre;
  };

  explicit Driver(const LaunchOptions& options, Int2 windowSize = {1080, 1920});
  ~Driver();

  Scene& GetScene() { return game.scene; }
  /// Throws when the game talks to a server instead.
  backend::EmbeddedClient& Embedded();
  /// The player's node in the saves database, with everything written so far; before the save loads, that of the stored
  /// identifier.
  Json Saves();

  void Frames(int count);
  /// Run after every frame, for the commands that watch the game as it plays; each under its own name.
  std::map<std::string, std::function<void()>, std::less<>> afterFrame;
  void Wait(float seconds) { Frames(RoundToInt(seconds * 60.f)); }
  /// Leaves the game in the background for that long.
  void Skip(std::chrono::milliseconds span);
  /// Runs frames until the condition holds; false when it does not in time.
  bool Until(const std::function<bool()>& condition, float seconds = 30);

  /// What shows under a name, front first. A name is an object's, with or without "(Clone)", or a text on screen; "A/B" is a B
  /// somewhere below an A, and a trailing "*" matches any rest.
  std::vector<Target> FindAll(std::string_view name);
  /// The first of them, or the one that "NAME[2]" counts to in drawing order from 0. Throws when nothing shows.
  Target Find(std::string_view name);
  /// Where a press reaches the named thing. Throws when something else would take it.
  Vec2 PressPoint(std::string_view name);
  /// Where those words stand inside a shown text; the first of them is tapped.
  Vec2 WordPoint(std::string_view words);

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point, float seconds = 0.05f);
  void Drag(Vec2 from, Vec2 to);
  /// Leans the joystick, right and up, pressing it first if need be. It stays held until Release.
  void Steer(Vec2 direction);
  /// Where a press would reach the joystick; nothing while a view covers it.
  std::optional<Vec2> FreeJoystickPoint();
  bool IsSteering() const { return stickCentre.has_value(); }
  void Back();

  /// A short cut that the game itself does not have: builds that area, and runs frames until it is ready.
  void BuildArea(std::string_view key);
  /// Another: marks the tutorial's hints as seen.
  void SkipTutorial();

  /// Draws the current frame into a PNG file of the screen's size.
  void Screenshot(const Path& file);
  /// How much of the hero the current frame shows, counted in a picture of a quarter of the screen's width and height.
  SightCount CountSight();

 private:
  struct Darkroom;

  Vec2 pointer{0.f};
  std::optional<Vec2> stickCentre;
  float stickRadius = 0;
  Game game;
  std::unique_ptr<Darkroom> darkroom;
};

/// A text without its tags.
std::string PlainText(std::string_view rich);

}  // namespace grimvale
