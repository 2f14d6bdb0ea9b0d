#pragma once

#include <string>

namespace grimvale {

/// Sends named design events to the analytics service.
struct GameAnalyticEventHandler {
  /// An event that is not repeatable is sent once in an account's life. Needs the loaded save store.
  static void SendDesignEvent(const std::string& eventName, float eventValue = 0, bool repeatable = false);
};

}  // namespace grimvale
