#include "bench/Budget.h"
#include "bench/game/Playthrough.h"
#include "engine/core/Random.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/tables/ItemType.h"
#include "game/progression/drops/DropItemManager.h"

namespace grimvale {
namespace {

/// The first act's enemies, in the order in which a new player meets most of them.
constexpr std::array kForestEnemies{"Goblin", "Slime",    "Slimeling", "GoblinArcher", "Wolf",
                                    "Bat",    "Skeleton", "Puffcap",   "Spider",       "Shaman"};

/// Mesa's software rasteriser then draws on the thread that asks, so that the thread's processor time holds the painting, and
/// other programs' load hardly changes the figures.
bool RasteriseOnThisThread() { return setenv("LP_NUM_THREADS", "0", 1) == 0; }

/// Plays and paints the first forest, timing each frame's work and painting on one thread.
class Sightseeing {
 public:
  Sightseeing() {
    play.driver.BuildArea("Forest1");
    Toughen(*HeroPlayer::instance);
    for (int i = 0; i < 30; i++) Frame();
    quiet = {};
  }

  /// Runs a frame, after the work, and tells how long the two took with painting.
  double Frame(const std::function<void()>& work = {}) {
    return frames.TimeThread([&] {
      if (work) work();
      play.driver.Frames(1);
      easel.Paint(play.driver.GetScene());
    });
  }

  /// The slowest of the frame that spawns the enemy and the two after it, and the slowest of the frames that follow until it is
  /// dead or half a second has passed, which count as quiet. Painting is slow in software, so the fight is cut short there.
  std::pair<double, double> Fight(std::string_view key) {
    Ref<Enemy> enemy;
    double sight = Frame([&] { enemy = &play.Spawn(key, 4, 6); }), fight = 0;
    for (int i = 0; i < 2; i++) sight = std::max(sight, Frame());
    for (int i = 0; i < 30 && enemy && !enemy->IsDead; i++) fight = std::max(fight, Quiet(Frame()));
    if (enemy) enemy->Object().SetActive(false);
    return {sight, fight};
  }

  /// The slowest of the frame of the drop and of the two after it.
  double Drop(const std::function<void(Vec3)>& drop) {
    const Vec3 place = HeroPlayer::instance->Position() + Vec3(2, 0, 2);
    double slowest = Frame([&] { drop(place); });
    for (int i = 0; i < 2; i++) slowest = std::max(slowest, Frame());
    for (int i = 0; i < 10; i++) Quiet(Frame());
    return slowest;
  }

  double Quiet(double milliseconds) {
    quiet.Add(milliseconds);
    return milliseconds;
  }

  const bool rasterisingHere = RasteriseOnThisThread();
  const TempFolder folder;
  Easel easel;
  Playthrough play{folder.path};
  /// Every frame, and those that followed no spawn or drop closely.
  Samples frames, quiet;
};

/// The frames from the one in which the finger starts a drag, counted from 1, until the one after which the hero stands
/// elsewhere; 0 when he never moves in a second. The finger rests that many frames before it moves.
int FramesToAnswer(Driver& driver, int framesDown) {
  const Vec2 centre = driver.FreeJoystickPoint().value();
  driver.Press(centre);
  driver.Frames(framesDown);
  const Vec3 start = HeroPlayer::instance->Position();
  // Half a lean, as a finger's first frame of a drag might reach.
  driver.Move(centre + Vec2(0, 55));
  int answer = 0;
  for (int frame = 1; frame <= 60 && !answer; frame++) {
    driver.Frames(1);
    if (Length(HeroPlayer::instance->Position() - start) > 1e-4f) answer = frame;
  }
  driver.Release();
  driver.Wait(0.5f);
  return answer;
}

}  // namespace

MEASURE(Answer) {
  const TempFolder folder;
  Playthrough play(folder.path);
  play.driver.BuildArea("Forest1");
  play.driver.Wait(1);
  Report("frames from the start of a drag until the hero has moved, the finger resting half a second before",
         FramesToAnswer(play.driver, 30), "frames");
  Report("  the finger down a frame before", FramesToAnswer(play.driver, 1), "frames");
  Report("  pressed in the same frame", FramesToAnswer(play.driver, 0), "frames");
}

MEASURE(FirstSight) {
  Sightseeing sight;
  struct Row {
    std::string what;
    double first, second;
  };
  std::vector<Row> rows;
  const auto twice = [&](const std::string& what, const std::function<std::pair<double, double>()>& occasion) {
    const auto [firstSight, firstFight] = occasion();
    const auto [secondSight, secondFight] = occasion();
    rows.push_back({what, firstSight, secondSight});
    if (firstFight > 0) rows.push_back({"  and its fight", firstFight, secondFight});
  };
  for (const char* key : kForestEnemies) twice(key, [&] { return sight.Fight(key); });
  const std::array<std::pair<const char*, std::function<void(Vec3)>>, 7> drops{{
      {"a common piece", [](Vec3 at) { DropItemManager::DropTetrisEquipment(at, 0); }},
      {"a legendary piece", [](Vec3 at) { DropItemManager::DropTetrisEquipment(at, 3); }},
      {"a unique", [](Vec3 at) { DropItemManager::DropUnique(at); }},
      {"a rune", [](Vec3 at) { DropItemManager::DropRune(at); }},
      {"a potion", [](Vec3 at) { DropItemManager::DropPotion(at); }},
      {"a key", [](Vec3 at) { DropItemManager::DropDungeonKey(at); }},
      {"a smithing stone", [](Vec3 at) { DropItemManager::DropMaterial(ItemType::SmithingStone, at); }},
  }};
  for (const auto& [what, drop] : drops) twice(what, [&] { return std::pair(sight.Drop(drop), 0.0); });

  const double median = sight.quiet.Median();
  Report("the first forest at 540 x 960, painted on one thread: median frame of a fight", median, "ms");
  double worst = 0;
  for (const Row& row : rows) {
    Report(fmt::format("  {}: its slowest frame the first time", row.what), row.first, "ms");
    Report("    the second time", row.second, "ms");
    worst = std::max(worst, row.first / median);
  }
  ReportAtMost("  the slowest of them against the median", worst, 2, "x");
}

}  // namespace grimvale
