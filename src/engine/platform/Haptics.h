#pragma once

#include "engine/core/Enum.h"

namespace engine {

NAMED_ENUM(HapticPreset, LightImpact, MediumImpact, HeavyImpact);

/// The device's vibration, as a system of the scene. A desktop has no motor, so a pulse is only counted.
struct Haptics {
  void Play(HapticPreset preset) { pulses += enabled; }

  bool enabled = true;
  int pulses = 0;
};

}  // namespace engine
