#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerEvent.h"

namespace engine {

/// A stick that appears wherever its rectangle is pressed, and leans the way the pointer is dragged.
class Joystick : public Widget, public IPointerHandler, public IDragHandler {
 public:
  static void Describe(Schema<Joystick>& schema);

  /// Right and up, at most 1 long; zero while it is not held.
  Vec2 Direction() const { return direction; }
  float Horizontal() const { return direction.x; }
  float Vertical() const { return direction.y; }
  /// How far the pointer must go for a full lean, in logical units.
  float Radius() const { return radius; }
  /// Lets go as if the pointer had been lifted.
  void Release();

 private:
  void Enabled() override { Release(); }
  void Disabled() override { direction = Vec2(0.f); }
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override { Release(); }
  void Drag(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

  /// A child that shows, centred on the press, while the stick is held.
  Ref<RectTransform> base;
  /// A child of the base.
  Ref<RectTransform> knob;
  float radius = 110;

  bool held = false;
  Vec2 direction{0.f};
};

}  // namespace engine
