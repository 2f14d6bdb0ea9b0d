#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
}

namespace grimvale {

/// Whether the player wants the device to vibrate, and the switch for it. It is off until he turns it on.
class HapticPreference : public Component {
 public:
  static void Describe(Schema<HapticPreference>& schema);

  static constexpr const char* HapticPrefKey = "HapticEnabled";
  /// Before the player first chooses.
  static constexpr bool DefaultHapticState = false;

  static bool AreHapticsEnabled();
  void Toggle();

 private:
  void Start() override;

  /// Shows while haptics are off.
  Ref<GameObject> crossSign;
  Ref<Button> button;
};

}  // namespace grimvale
