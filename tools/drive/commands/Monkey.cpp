#include <random>

#include "common/Bot.h"
#include "common/SaveAudit.h"
#include "drive/Command.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/Input.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

/// Gestures between two tries at leaving whatever is open.
constexpr int kGesturesPerLeave = 60;
/// Back presses and taps on a way out that a screen may need before the field shows again.
constexpr int kLeavingRounds = 12;
constexpr std::string_view kWaysOut[] = {"close", "back",   "exit", "continue", "collect", "claim", "confirm", "ok",
                                         "home",  "return", "skip", "later",    "cancel",  "no",    "revive",  "start"};

/// Makes gestures at random. Its chance is its own, so that it leaves the game's alone.
class Monkey {
 public:
  Monkey(Driver& driver, int seed) : driver(driver), chance(static_cast<unsigned>(seed)) {}

  /// Says what it did.
  std::string Act() {
    const size_t roll = Below(1000);
    if (roll < 5) return JumpClock();
    if (roll < 10) return ChangeArea();
    if (roll < 90) {
      driver.Back();
      return "back";
    }
    if (roll < 170) {
      Bot(driver).Play(6);
      return "play";
    }
    const std::vector<Driver::Target> buttons = Buttons();
    if (roll < 230 && !buttons.empty()) return Fumble(buttons, roll);
    const bool aimed = roll >= 240 && !buttons.empty();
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

  /// Presses back, and taps what looks like a way out, until the field shows; throws when it never does.
  void Leave() {
    for (int round = 0; round < kLeavingRounds; round++) {
      if (Settled(1)) return;
      driver.Back();
      if (Settled(1)) return;
      // A way out first; else, as a player would, somewhere on the screen (a chest opens so) or any button.
      std::vector<Driver::Target> buttons = Buttons();
      const auto others = std::ranges::partition(buttons, [](const Driver::Target& button) { return IsWayOut(*button.object); });
      const size_t waysOut = others.begin() - buttons.begin();
      if (waysOut > 0) {
        driver.Tap(buttons[Below(waysOut)].centre);
      } else if (round % 2 == 0 || buttons.empty()) {
        const Vec2 point = Anywhere();
        if (!IsForbidden(point)) driver.Tap(point);
      } else {
        driver.Tap(buttons[Below(buttons.size())].centre);
      }
    }
    if (Settled(5)) return;
    std::string front;
    for (const Driver::Target& button : Buttons()) front += " " + button.object->PathName();
    throw DriveError("a screen cannot be left; its buttons:" + (front.empty() ? std::string(" none") : front));
  }

  /// Throws when the game stands still with nothing open for a few seconds. The tutorial pauses on purpose, for its hint.
  void CheckNotStuck() {
    const auto stuck = [&] {
      return driver.GetScene().time.scale == 0 && IsFieldFree() && driver.FindAll("Tutorial_OpenEquipmentBag").empty();
    };
    if (!stuck()) return;
    driver.Wait(3);
    if (stuck()) throw DriveError("the game is paused with nothing open");
  }

 private:
  size_t Below(size_t bound) { return chance() % bound; }

  Vec2 Anywhere() {
    const Vec2 share{static_cast<float>(Below(1000)), static_cast<float>(Below(1000))};
    return driver.GetScene().Get<Screen>().LogicalSize() * share / 1000.f;
  }

  /// What a hurried or careless finger does to a button: holds it, drags it onto another, taps it twice at once, or presses
  /// back while it is down.
  std::string Fumble(const std::vector<Driver::Target>& buttons, size_t roll) {
    const Driver::Target& first = buttons[Below(buttons.size())];
    const Driver::Target& second = buttons[Below(buttons.size())];
    const std::string name = first.object->PathName();
    switch (roll % 4) {
      case 0: {
        const float seconds = 0.3f + static_cast<float>(Below(33)) / 10;
        driver.Tap(first.centre, seconds);
        return fmt::format("hold {} for {:.1f} s", name, seconds);
      }
      case 1: {
        // Named first: the drop may destroy it.
        const std::string target = second.object->PathName();
        driver.Drag(first.centre, second.centre);
        return "drag " + name + " onto " + target;
      }
      case 2:
        driver.Tap(first.centre, 0.02f);
        driver.Tap(first.centre, 0.02f);
        return "double tap " + name;
      default:
        driver.Press(first.centre);
        driver.Frames(2);
        driver.Back();
        driver.Release();
        driver.Frames(3);
        return "back while pressing " + name;
    }
  }

  /// From a minute to four days in the background, as a player who puts the phone away.
  std::string JumpClock() {
    constexpr int64_t kUnits[] = {60'000, 3'600'000, 86'400'000};
    const int64_t span = kUnits[Below(std::size(kUnits))] * static_cast<int64_t>(1 + Below(40)) / 10;
    driver.Skip(std::chrono::milliseconds(std::max<int64_t>(span, 60'000)));
    return fmt::format("skip {} s", span / 1000);
  }

  /// Travels as the map would, from the field: whatever is open is left first.
  std::string ChangeArea() {
    Leave();
    const std::vector<const AreaData*> areas = AllRows<AreaData>();
    const AreaData& area = *areas[Below(areas.size())];
    driver.BuildArea(area.Key);
    return "area " + area.Key;
  }

  bool IsFieldFree() { return LevelManager::instance->MapIsReady && driver.FreeJoystickPoint(); }

  /// Whether the field shows within that many seconds.
  bool Settled(float seconds) {
    return driver.Until([&] { return IsFieldFree(); }, seconds);
  }

  static bool IsWayOut(const GameObject& object) {
    const std::string name = ToLower(object.name);
    return std::ranges::any_of(kWaysOut, [&](std::string_view word) { return Contains(name, word); });
  }

  /// Deleting the account ends the run, and a refused login logs an error by design.
  bool IsForbidden(Vec2 point) {
    const GameObject* taker = driver.GetScene().Get<Input>().PressTargetAt(point);
    return taker && (Contains(taker->PathName(), "Delete") || Contains(taker->PathName(), "Account"));
  }

  /// The buttons that a press at their centre reaches, bar the forbidden ones.
  std::vector<Driver::Target> Buttons() {
    std::vector<Driver::Target> reachable;
    for (const Button* button : driver.GetScene().FindComponents<Button>()) {
      const Vec2 centre = RectTransform::Of(button->Object()).ScreenRect().Center();
      const GameObject* taker = driver.GetScene().Get<Input>().PressTargetAt(centre);
      if (taker && taker->IsWithin(button->Object()) && !IsForbidden(centre)) reachable.push_back({&button->Object(), centre});
    }
    return reachable;
  }

  Driver& driver;
  std::mt19937 chance;
};

}  // namespace

DRIVE_COMMAND(
    monkey,
    "N gestures|minutes SEED: taps, drags, presses back, plays, travels and jumps the clock at random, for N gestures or "
    "N minutes of play; fails at a logged error, a screen that cannot be left or a game paused with nothing open") {
  const double count = words.Number();
  const bool timed = words.Take("minutes");
  if (!timed && !words.Take("gestures")) throw DriveError("say gestures or minutes");
  Monkey monkey(driver, words.Integer());
  const double start = driver.GetScene().time.unscaledElapsed;
  const auto minutes = [&] { return (driver.GetScene().time.unscaledElapsed - start) / 60; };
  int made = 0;
  std::string gesture;
  const auto check = [&](const std::function<void()>& step) {
    try {
      step();
    } catch (const DriveError& error) {
      throw DriveError(fmt::format("gesture {} ({}): {}", made, gesture, error.what()));
    }
    if (!run.errors.empty()) throw DriveError(fmt::format("gesture {} ({}): {}", made, gesture, run.errors.front()));
  };
  while (timed ? minutes() < count : made < count) {
    made++;
    check([&] {
      gesture = monkey.Act();
      LogInfo("monkey's gesture {}: {}", made, gesture);
      monkey.Pause();
      monkey.CheckNotStuck();
    });
    if (made % kGesturesPerLeave == 0) check([&] { monkey.Leave(); });
  }
  check([&] { monkey.Leave(); });
  fmt::print("monkey: {} gestures in {:.1f} minutes of play\n", made, minutes());
}

DRIVE_COMMAND(audit, "fails when a piece is worn twice or lies over another, or a rune stack or a wallet is negative") {
  std::string faults;
  for (const std::string& fault : AuditSave()) faults += (faults.empty() ? "" : "; ") + fault;
  if (!faults.empty()) throw DriveError(faults);
}

}  // namespace grimvale
