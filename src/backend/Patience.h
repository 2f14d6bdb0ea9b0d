#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "backend/Request.h"
#include "backend/store/Store.h"

namespace backend {

/// The one rule of what time can mend. A refusal or a fault that passes is waited out and asked again, and the player is told
/// that the game waits; every other one is said to the player at once, since asking again would only repeat it.
bool PassesWithTime(StoreFault fault);
/// A reply's status, with the fault of the store behind it when the service could not use its store.
bool PassesWithTime(Status status, std::optional<StoreFault> fault = std::nullopt);

/// The pauses between tries at something that may pass with time. They grow from a few seconds to a bound, and each is drawn a
/// little longer or shorter, so that the devices that a busy server turned away together do not all come back together.
class Backoff {
 public:
  /// Without a seed every pause is exact, as a replay needs.
  explicit Backoff(std::optional<uint64_t> seed = std::nullopt);

  /// In seconds.
  double Next();
  /// What no pause exceeds.
  static double Longest();
  /// After a success, the next pause is the first again.
  void Reset() { tries = 0; }

 private:
  int tries = 0;
  std::optional<std::mt19937_64> random;
};

}  // namespace backend
