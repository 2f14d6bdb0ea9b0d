#pragma once

namespace grimvale {

/// Whether the player wants the device to vibrate. It is off until he turns it on.
struct HapticPreference {
  static constexpr const char* kKey = "HapticEnabled";

  static bool AreHapticsEnabled();
};

}  // namespace grimvale
