#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "game/services/Engine.h"

namespace grimvale {

struct CloudError;

/// What keeps the start waiting for the backend, for the splash screen to show until the start goes on by itself.
class StartWait {
 public:
  /// A term of the texts that says why the game waits, and the backend's own words; both are empty once nothing waits.
  static inline Event<const std::string&, const std::string&> OnChanged;

  /// Whether time may mend what made a request of the start fail. If so, the reason is shown and this waits, a few seconds and
  /// longer at each try, before the caller asks again.
  static Task<bool> After(CloudError error);
  /// What waited has gone on.
  static void Over();
  /// Runs a step of the start until it ends without a fault that time may mend; any other fault passes to the caller. The step
  /// must be whole again when it is run again.
  static Task<> Until(std::function<Task<>()> step);

  /// The term shown now, if any.
  static const std::string& Shown();
};

}  // namespace grimvale
