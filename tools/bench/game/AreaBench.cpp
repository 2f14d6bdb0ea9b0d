#include <malloc.h>

#include <chrono>

#include "bench/Budget.h"
#include "bench/game/Playthrough.h"
#include "common/Bot.h"
#include "common/ChildProcess.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/tables/AreaData.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

using Clock = std::chrono::steady_clock;

/// Runs and paints frames in real time, as the window does, until the condition holds.
void PlayUntil(Scene& scene, Easel& easel, const std::function<bool()>& condition) {
  for (Clock::time_point previous = Clock::now(); !condition();) {
    const Clock::time_point now = Clock::now();
    scene.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    easel.Paint(scene);
  }
}

double HeapMebibytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

/// The bot against twelve enemies for five seconds in a window of that size, each frame drawn with the interface, as the window
/// does: a frame's time runs from one finished picture to the next.
void FightIn(Int2 window, const std::string& name, bool withCounts) {
  const TempFolder folder;
  Easel easel{.size = window};
  Playthrough play(folder.path, window);
  play.driver.BuildArea("Forest1");
  Toughen(*HeroPlayer::instance);
  for (const char* key : {"Goblin", "GoblinArcher", "Skeleton", "Slime", "Wolf", "Spider"}) {
    for (int i = 0; i < 2; i++) Toughen(play.Spawn(key, 4, 7));
  }

  Samples frames;
  int drawCalls = 0;
  std::optional<Clock::time_point> previous;
  play.driver.afterFrame["bench"] = [&] {
    easel.Paint(play.driver.GetScene());
    const Clock::time_point now = Clock::now();
    if (previous) frames.Add(std::chrono::duration<double, std::milli>(now - *previous).count());
    previous = now;
    drawCalls = std::max(drawCalls, easel.painter.gpu.counters.drawCalls);
  };
  Bot(play.driver).Play(5);
  play.driver.afterFrame.erase("bench");
  ReportAtLeast(name, 1000 / frames.Median(), 30, "frames/s");
  Report("  the share of the window's resolution that its 3D image kept", easel.painter.pace.Share(), "");
  if (!withCounts) return;
  ReportAtMost("  its most draw calls", drawCalls, 150, "calls");
  Report("  its triangles", easel.painter.gpu.counters.triangles, "triangles");
  ReportAtMost("  resident memory, the software rasteriser's included", ResidentMebibytes(), 250, "MiB");
}

MEASURE(Fight) {
  FightIn(kBenchWindow, "a fight with 12 enemies at 540 x 960, interface included", true);
  FightIn(kLargestDefaultWindow, "  the same in ./play's largest default window, 720 x 1280", false);
}

MEASURE(Areas) {
  const std::array keys{"Forest1", "Farm1", "Frozen Pass", "Sunken Crypts", "Spider Thicket"};
  const TempFolder folder;
  Easel easel;
  Playthrough play(folder.path);
  Samples builds, firstPictures;
  const auto visit = [&](int areas) {
    for (int i = 0; i < areas; i++) {
      builds.TimeThread([&] { play.driver.BuildArea(keys[i % keys.size()]); });
      firstPictures.TimeClock([&] { easel.Paint(play.driver.GetScene()); });
      Toughen(*HeroPlayer::instance);
      for (int enemy = 0; enemy < 4; enemy++) play.Spawn("Goblin", 4, 6);
      play.driver.Wait(3);
      // Some areas greet the player with a pop-up.
      if (!play.driver.FreeJoystickPoint()) play.driver.Tap(play.driver.PressPoint("CloseButton"));
    }
  };
  // The first rounds fill the caches of models, templates and glyphs, and the interface's atlas. Some pictures first show after
  // four minutes of play or more: the heap grows by 17 MiB between the 50th visit and the 100th, and not from the 100th to the
  // 200th.
  visit(90);
  const double resident = ResidentMebibytes(), heap = HeapMebibytes();
  visit(100);
  ReportAtMost("building a generated area in the game, bake and hero included: median", builds.Median(), 250, "ms");
  ReportAtMost("  the slowest of 120", builds.Percentile(100), 250, "ms");
  Report("  its first picture: median", firstPictures.Median(), "ms");
  // Levels differ in size by about this much.
  constexpr double kNoise = 2;
  ReportAtMost("growth of the heap in use over 100 area changes", HeapMebibytes() - heap, kNoise, "MiB");
  Report("  of resident memory", ResidentMebibytes() - resident, "MiB");
}

MEASURE(Launch) {
  const TempFolder folder;
  RunInChildProcess([&] {
    Playthrough(folder.path).driver.BuildArea("Forest1");
    return true;
  });

  std::optional<Easel> easel;
  std::optional<Driver> driver;
  Samples launch, resume;
  launch.TimeClock([&] {
    easel.emplace();
    driver.emplace(LaunchOptions{folder.path, "", kDefaultNow}, kBenchWindow);
    PlayUntil(driver->GetScene(), *easel, [&] { return !driver->FindAll("StartButton").empty(); });
  });
  ReportAtMost("from the launch to the start button, drawn", launch.Median(), 400, "ms");

  driver->Wait(1);
  driver->Press(driver->PressPoint("StartButton"));
  driver->Frames(1);
  driver->Release();
  resume.TimeClock([&] {
    PlayUntil(driver->GetScene(), *easel, [] { return LevelManager::instance && LevelManager::instance->MapIsReady; });
  });
  ReportAtMost(fmt::format("  from there into the saved area, {}, drawn", LevelManager::CurrentArea()->Key), resume.Median(), 400,
               "ms");
}

}  // namespace grimvale
