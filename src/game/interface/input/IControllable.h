#pragma once

#include "engine/core/Math.h"
#include "game/services/Engine.h"

namespace grimvale {

/// What the finger steers: the hero, or a skill that has taken over. Drag directions are in the world, and at most 1 long.
class IControllable {
 public:
  /// Carries the game time of the press.
  virtual void MouseDown(float time) {}
  virtual void HoldStart() {}
  virtual void Holding() {}
  /// Every frame in which the stick is held inside its dead zone.
  virtual void MouseStill() {}
  virtual void MouseUp() {}
  /// Every frame in which the finger is up, except just after a swipe.
  virtual void MouseFree() {}
  virtual void Tap() {}
  virtual void DragStart(Vec3 direction) {}
  virtual void Dragging(Vec3 direction) {}
  virtual void DragEnd(Vec3 direction) {}
  /// Carries the finger's way across the screen.
  virtual void Swipe(Vec3 direction) {}

 protected:
  ~IControllable() = default;
};

}  // namespace grimvale
