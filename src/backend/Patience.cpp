#include "backend/Patience.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

constexpr double firstPause = 4, longestPause = 10, spread = 0.25;

}  // namespace

bool PassesWithTime(StoreFault fault) {
  switch (fault) {
    // A disk that fails now and then, a network that is lost, a server's database that restarts.
    case StoreFault::Unusable:
    // The player can make room while the game waits.
    case StoreFault::Full: return true;
    // None of these changes while the game runs: a damaged or newer store stays so, a folder stays read-only, and the game
    // that holds the store is not closed by this one's waiting.
    case StoreFault::Damaged:
    case StoreFault::Newer:
    case StoreFault::ReadOnly:
    case StoreFault::InUse: break;
  }
  return false;
}

bool PassesWithTime(Status status, std::optional<StoreFault> fault) {
  if (fault && !PassesWithTime(*fault)) return false;
  return status == Status::Unavailable || status == Status::Throttled;
}

double Backoff::Longest() { return longestPause * (1 + spread); }

Backoff::Backoff(std::optional<uint64_t> seed) {
  if (seed) random.emplace(*seed);
}

double Backoff::Next() {
  const double pause = std::min(longestPause, firstPause * std::exp2(std::min(tries++, 8)));
  if (!random) return pause;
  return pause * std::uniform_real_distribution(1 - spread, 1 + spread)(*random);
}

}  // namespace backend
