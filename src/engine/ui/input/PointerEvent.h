#pragma once

#include "engine/core/Math.h"

namespace engine {

/// What the pointer did, in logical units from the screen's bottom left.
struct PointerEvent {
  Vec2 position{0.f};
  /// Where the press began.
  Vec2 pressPosition{0.f};
  /// Whether the press has turned into a drag, of this object or of one round it.
  bool dragging = false;
};

/// A component that hears presses on its object's rectangle, and on those parts of its children that take the pointer.
class IPointerHandler {
 public:
  virtual void PointerDown(const PointerEvent& event) {}
  /// Comes wherever the pointer is lifted, or when an object round this one takes the press as a drag.
  virtual void PointerUp(const PointerEvent& event) {}
  /// Follows PointerUp when the pointer is still on the object and nothing was dragged.
  virtual void PointerClick(const PointerEvent& event) {}

 protected:
  ~IPointerHandler() = default;
};

/// A component that hears drags. The nearest one above the pressed place gets them.
class IDragHandler {
 public:
  virtual void BeginDrag(const PointerEvent& event) {}
  /// Comes in the frame of BeginDrag, and then whenever the pointer moves.
  virtual void Drag(const PointerEvent& event) {}
  virtual void EndDrag(const PointerEvent& event) {}
  /// How far the pointer must move before the press is a drag.
  virtual float DragThreshold() const { return 18; }

 protected:
  ~IDragHandler() = default;
};

/// A component that hears the mouse wheel over its object.
class IWheelHandler {
 public:
  /// Positive notches turn away from the player.
  virtual void Wheel(float notches) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace engine
