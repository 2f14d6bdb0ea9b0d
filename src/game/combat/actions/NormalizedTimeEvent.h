#pragma once

#include "game/services/Engine.h"

namespace grimvale {

/// Bindings tied to a point of an animation.
struct NormalizedTimeEvent {
  static void Describe(Schema<NormalizedTimeEvent>& schema);

  /// Raises the events the first time that the animation is strictly past the point.
  void RaiseIfPassed(float time) {
    if (Triggered || !(time > normalizedTime)) return;
    Events.Raise();
    Triggered = true;
  }

  float normalizedTime = 0;
  Event<> Events;
  /// Also raised when the animation ends or is left, whether or not it was raised before.
  bool TriggerOnAbort = false;
  /// Raised in this play. Whoever starts the animation clears it.
  bool Triggered = false;
};

}  // namespace grimvale
