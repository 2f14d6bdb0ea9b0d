#pragma once

#include <string>

#include "game/services/Engine.h"

namespace grimvale {

/// The phases of one skill animation. Points are in the state's normalised time, durations in seconds.
struct StylizedAnimationInfo {
  static constexpr const char* kAssetFolder = "settings";
  static void Describe(Schema<StylizedAnimationInfo>& schema);

  std::string stateName = "Attack";
  int layer = 0;
  /// The length of the fade into the state, and where the state begins.
  float transitionDuration = 0.1f, startOffset = 0;
  /// The slowed wind-up.
  float anticipationDuration = 0.2f, anticipationPoint = 0.2f;
  /// Where the blow lands, in every loop.
  float actionPoint = 0.5f;
  /// The slow-down after the blow; a duration of 0 leaves it out.
  float followThroughDuration = 0.3f, followThroughPoint = 0.7f;
  float endPoint = 1;
  /// The animation's speed during both slow-downs.
  float slowAmount = 0.2f;
};

}  // namespace grimvale
