#include <random>

#include "common/Bot.h"
#include "drive/Command.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/Input.h"

namespace grimvale {
namespace {

/// Makes gestures at random. Its chance is its own, so that it leaves the game's alone.
class Monkey {
 public:
  Monkey(Driver& driver, int seed) : driver(driver), chance(static_cast<unsigned>(seed)) {}

  /// Says what it did.
  std::string Act() {
    const size_t roll = Below(100);
    if (roll < 8) {
      driver.Back();
      return "back";
    }
    if (roll < 16) {
      Bot(driver).Play(6);
      return "play";
    }
    const std::vector<Driver::Target> buttons = Buttons();
    const bool aimed = roll >= 24 && !buttons.empty();
    const Driver::Target target = aimed ? buttons[Below(buttons.size())] : Driver::Target{nullptr, Anywhere()};
    const std::string name = aimed ? target.object->PathName() : fmt::format("{:.0f} {:.0f}", target.centre.x, target.centre.y);
    if (IsForbidden(target.centre)) return "nothing";
    if (roll % 4 == 0) {
      driver.Drag(target.centre, Anywhere());
      return "drag " + name;
    }
    driver.Tap(target.centre);
    return "tap " + name;
  }

  void Pause() { driver.Frames(static_cast<int>(Below(30))); }

 private:
  size_t Below(size_t bound) { return chance() % bound; }

  Vec2 Anywhere() {
    const Vec2 share{static_cast<float>(Below(1000)), static_cast<float>(Below(1000))};
    return driver.GetScene().Get<Screen>().LogicalSize() * share / 1000.f;
  }

  /// Deleting the account ends the run, and a refused login logs an error by design.
  bool IsForbidden(Vec2 point) {
    const GameObject* taker = driver.GetScene().Get<Input>().PressTargetAt(point);
    return taker && (Contains(taker->PathName(), "Delete") || Contains(taker->PathName(), "Account"));
  }

  std::vector<Driver::Target> Buttons() {
    std::vector<Driver::Target> reachable;
    for (const Button* button : driver.GetScene().FindComponents<Button>()) {
      const Vec2 centre = RectTransform::Of(button->Object()).ScreenRect().Center();
      const GameObject* taker = driver.GetScene().Get<Input>().PressTargetAt(centre);
      if (taker && taker->IsWithin(button->Object())) reachable.push_back({&button->Object(), centre});
    }
    return reachable;
  }

  Driver& driver;
  std::mt19937 chance;
};

}  // namespace

DRIVE_COMMAND(monkey, "GESTURES SEED: taps, drags, presses back and plays at random, until an error is logged") {
  const int count = words.Integer();
  Monkey monkey(driver, words.Integer());
  for (int made = 1; made <= count; made++) {
    const std::string gesture = monkey.Act();
    monkey.Pause();
    if (!run.errors.empty()) throw DriveError(fmt::format("gesture {} ({}): {}", made, gesture, run.errors.front()));
  }
}

}  // namespace grimvale
