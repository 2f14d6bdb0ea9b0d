#include <optional>

#include "drive/Command.h"

namespace grimvale {
namespace {

/// The hero's pixels are counted in every sixth frame: often enough to catch a tree that he walks past.
constexpr int kFramesPerSample = 6;

float Share(int part, int whole) { return 100.f * static_cast<float>(part) / static_cast<float>(whole); }

std::string Describe(const SightCount& count) {
  return fmt::format("{:.0f} % of the hero shows ({:.0f} % in plain sight, {:.0f} % as his silhouette; {} pixels)",
                     Share(count.shown + count.outlined, count.own), Share(count.shown, count.own),
                     Share(count.outlined, count.own), count.own);
}

/// Fails at the first sampled frame that shows less of the hero than it must.
class SightWatch {
 public:
  SightWatch(Driver& driver, float least, bool withSilhouette) : driver(driver), least(least), withSilhouette(withSilhouette) {}

  void Sample() {
    if (++frames % kFramesPerSample) return;
    const SightCount count = driver.CountSight();
    // A hero who is not drawn, between areas or once fallen, has nothing to hide.
    if (count.own == 0) return;
    samples++;
    const float share = Share(count.shown + (withSilhouette ? count.outlined : 0), count.own);
    if (share < lowest) lowest = share, lowestCount = count;
    if (share >= least) return;
    driver.Screenshot("sight-failure.png");
    throw DriveError(fmt::format("{} frames later, only {}; see sight-failure.png", frames, Describe(count)));
  }

  std::string Summary() const {
    if (!samples) return "no frame showed the hero";
    return fmt::format("{} frames sampled; the least showed {}", samples, Describe(lowestCount));
  }

 private:
  Driver& driver;
  const float least;
  const bool withSilhouette;
  int frames = 0, samples = 0;
  float lowest = kInfinity;
  SightCount lowestCount;
};

std::optional<SightWatch> watch;

}  // namespace

DRIVE_COMMAND(sight,
              "[PERCENT [outline] | off]: how much of the hero the frame shows, counted by the renderer. With a share, every "
              "sixth frame from then on must show at least that much of him in plain sight, or with \"outline\" counting his "
              "silhouette too, until \"sight off\"") {
  if (words.Take("off")) {
    if (!watch) throw DriveError("nothing is watching the hero");
    fmt::print("{}\n", watch->Summary());
    watch.reset();
    driver.afterFrame.erase("sight");
    return;
  }
  if (words.IsEmpty()) return fmt::print("{}\n", Describe(driver.CountSight()));
  const float least = words.Number();
  watch.emplace(driver, least, words.Take("outline"));
  driver.afterFrame["sight"] = [] { watch->Sample(); };
}

}  // namespace grimvale
