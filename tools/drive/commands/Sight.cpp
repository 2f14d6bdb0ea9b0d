#include <optional>

#include "drive/Command.h"

namespace grimvale {
namespace {

/// The hero's pixels are counted in every sixth frame: often enough to catch a tree that he walks past.
constexpr int kFramesPerSample = 6;

float Share(int part, int whole) { return 100.f * static_cast<float>(part) / static_cast<float>(whole); }

std::string Describe(const SightCount& count) {
  return fmt::format("{:.0f} % of the hero's {} pixels show in plain sight and {:.0f} % as his silhouette",
                     Share(count.shown, count.own), count.own, Share(count.outlined, count.own));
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
    const float plain = Share(count.shown, count.own), share = plain + (withSilhouette ? Share(count.outlined, count.own) : 0);
    leastPlain = std::min(leastPlain, plain);
    leastShown = std::min(leastShown, share);
    if (share >= least) return;
    driver.Screenshot("sight-failure.png");
    throw DriveError(fmt::format("{} frames later, {}; see sight-failure.png", frames, Describe(count)));
  }

  std::string Summary() const {
    if (!samples) return "no sampled frame showed the hero";
    const std::string least =
        fmt::format("{} frames sampled; the least of the hero in plain sight was {:.0f} %", samples, leastPlain);
    return withSilhouette ? fmt::format("{}, and with his silhouette {:.0f} %", least, leastShown) : least;
  }

 private:
  Driver& driver;
  const float least;
  /// Whether his silhouette counts towards the share.
  const bool withSilhouette;
  int frames = 0, samples = 0;
  float leastPlain = kInfinity, leastShown = kInfinity;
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
