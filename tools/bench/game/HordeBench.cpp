/*
 * Measures the real game under load: goblins chase a circling hero while a fixed number of bullets
 * is kept in flight, and the frame times and heap allocations are reported. Horde starts a
 * playthrough, spawns the goblins and runs warm-up frames, so the counts and times taken
 * afterwards leave out the start. AllocationsOf prices a single action by comparing frames with
 * and without it.
 */
#include "bench/Allocations.h"
#include "bench/Budget.h"
#include "bench/crowd/BareChase.h"
#include "bench/game/Playthrough.h"
#include "engine/core/Random.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/bullets/Bullet.h"
#include "game/combat/pool/AssetManager.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/equipment/worn/weapons/Weapon.h"

namespace grimvale {
namespace {

constexpr int kWarmUpFrames = 240, kFrames = 900, kBullets = 500;
constexpr float kFieldRadius = 28;

/// Goblins that chase a running hero through the first forest, under a hail of his gun's bullets. Nobody dies.
class Horde {
 public:
  // The bullet list starts with empty references, so the first warm-up frame launches all of them.
  // The hits of the warm-up are thrown away.
  Horde(int chasers, int bulletCount) : bullets(bulletCount) {
    play.driver.BuildArea("Forest1");
    hero = HeroPlayer::instance;
    Toughen(*hero);
    for (int i = 0; i < chasers; i++) {
      Enemy& goblin = *goblins.emplace_back(&play.Spawn("Goblin", 3, kFieldRadius));
      Toughen(goblin);
      goblin.OnTakeDamage.Subscribe([this] { hits++; });
    }
    for (int i = 0; i < kWarmUpFrames; i++) Frame();
    hits = 0;
  }

  /// Replaces the bullets that have ended, and runs a frame.
  void Frame() {
    for (Ref<Bullet>& bullet : bullets) {
      // The reference is tested first because it is empty before the first launch.
      if (!bullet || !bullet->IsFlying()) bullet = &Launch();
    }
    const float lap = play.driver.GetScene().time.Now();
    // The game time in seconds serves as an angle in radians, so the lean goes round once in about
    // 6.3 seconds.
    play.driver.Steer({std::cos(lap), std::sin(lap)});
    play.driver.Frames(1);
  }

  Samples TimeFrames() {
    Samples frames;
    for (int i = 0; i < kFrames; i++) frames.TimeThread([&] { Frame(); });
    // A paused game would give cheap frames and a flattering figure. Only the last frame's delta
    // is looked at.
    if (play.driver.GetScene().time.delta == 0) throw DriveError("something paused the chase");
    return frames;
  }

  Bullet& Launch() const {
    // The square root spreads the places evenly over the disc: a random 0.25 gives half the
    // radius, and the inner half of the radius holds a quarter of the area.
    const Vec3 place = Yaw(Rng().Value() * 360) * Vec3(0, 1, kFieldRadius * std::sqrt(Rng().Value()));
    return PoolingSystem::LaunchBullet(shot, hero->Position() + place, Yaw(Rng().Value() * 360), &Gun(), true);
  }

  Weapon& Gun() const {
    // Looked up at the first use, and again whenever the reference is found empty.
    if (!gun) gun = hero->Object().GetComponentInChildren<Weapon>();
    return *gun;
  }

  const TempFolder folder;
  Playthrough play{folder.path};
  // Has to stay below the playthrough: members are initialised in the order of their declaration,
  // and the game is running by the time this asset is loaded.
  const Bullet& shot = *AssetManager::LoadAsset("GunShot")->GetComponent<Bullet>();
  std::vector<Ref<Enemy>> goblins;
  std::vector<Ref<Bullet>> bullets;
  int hits = 0;

 private:
  Ref<HeroPlayer> hero;
  mutable Ref<Weapon> gun;
};

/// The allocations of one piece of work and of all that follows from it, once the pools are full.
double AllocationsOf(Horde& horde, const std::function<void()>& work) {
  constexpr int kTimes = 300;
  // Works in each of the first 300 frames and idles for the next 300, so that late effects of the
  // work are still counted.
  const auto run = [&](bool working) {
    return CountAllocations([&] {
      for (int i = 0; i < 2 * kTimes; i++) {
        if (working && i < kTimes) work();
        horde.play.driver.Frames(1);
      }
    });
  };
  // The first run only fills the pools. Then the idle run is subtracted from the busy one: 1,500
  // allocations against 600 make 900, or 3 for each piece of work. Noise that would give less than
  // nothing counts as zero.
  run(true);
  const int64_t busy = run(true);
  return static_cast<double>(std::max<int64_t>(busy - run(false), 0)) / kTimes;
}

}  // namespace

MEASURE(Horde) {
  // A process plays the game once, so the smaller horde is what is left of the larger.
  Horde horde(300, kBullets);
  Samples frames;
  const int64_t allocations = CountAllocations([&] { frames = horde.TimeFrames(); });
  const double median = frames.Median(), bare = TimeBareChase(300, kBullets, kFrames).Median();
  ReportAtMost("300 goblins chasing the hero and 500 bullets in flight: median frame", median, 4, "ms");
  ReportAtMost("  99th percentile", frames.Percentile(99), 8, "ms");
  // 900 frames are 15 seconds at 60 a second, so 450 hits come to 30 a second.
  Report("  hits in a second", horde.hits * 60.0 / kFrames, "");
  Report("  allocations in a frame", static_cast<double>(allocations) / kFrames, "");
  Report("  bare DetourCrowd and Bullet", bare, "ms");
  ReportAtMost("  against the bare libraries", median / bare, 2, "x");

  // The last goblin is switched off in the body before the loop drops its reference. A fresh
  // warm-up then lets the smaller chase settle before it is timed.
  for (; horde.goblins.size() > 75; horde.goblins.pop_back()) horde.goblins.back()->Object().SetActive(false);
  for (int i = 0; i < kWarmUpFrames; i++) horde.Frame();
  horde.hits = 0;
  ReportAtMost("  growth from 75 to 300 goblins", median / horde.TimeFrames().Median(), 5, "x");
  Report("  hits in a second on 75", horde.hits * 60.0 / kFrames, "");
}

MEASURE(Allocations) {
  Horde horde(0, 0);
  // The warm-up frames have left the finger steering, which would keep the hero running.
  horde.play.driver.Release();
  const auto shootOverhead = [&] { PoolingSystem::LaunchBullet(horde.shot, kUp * 10.f, kNoRotation, &horde.Gun(), true); };
  Report("allocations for a bullet's flight", AllocationsOf(horde, shootOverhead), "");

  Enemy& dummy = horde.play.Spawn("Dummy", 14, 16);
  // It is hit up to 600 times, in the two busy runs, and must outlive them all.
  Toughen(dummy);
  const auto shootDummy = [&] {
    PoolingSystem::LaunchBullet(horde.shot, dummy.Position() + kUp, kNoRotation, &horde.Gun(), true);
  };
  Report("  for one that hits, with its number, effect, flash and sound", AllocationsOf(horde, shootDummy), "");
}

}  // namespace grimvale
