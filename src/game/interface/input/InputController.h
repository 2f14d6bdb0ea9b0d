#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/services/Engine.h"

namespace engine {
class Joystick;
}

namespace grimvale {

class IControllable;

/// Classifies a press on the joystick as hold, drag, tap or swipe, by game time, and tells the input manager's receiver.
class InputController : public Component {
 public:
  static void Describe(Schema<InputController>& schema);

  /// Ends the press as if the finger had been lifted.
  void ForceMouseUp();

  /// Produces no gestures while set.
  bool ignore = false;
  /// Its rotation turns the stick's axes into a direction in the world. Unless given, the camera that draws the screen.
  Ref<GameObject> m_camera;

 protected:
  static constexpr float kDeadZone = 0.2f;

  void Start() override;
  virtual void Dragging(Vec3 direction);
  virtual void DragEnd();
  void MouseUp();
  void Tap();
  void Swipe(Vec3 direction);
  /// Asked anew for each gesture, since any of them may hand over to another receiver. Never null.
  static IControllable& Receiver();

  /// A release this soon after the press, in seconds, is a tap unless it is a swipe.
  float tapTimeWindow = 0.2f;
  float swipeTimeWindow = 0.5f;
  float holdStartThreshold = 0.33f;
  /// A swipe must go further than this, in logical units.
  float swipeMagnitudeThreshold = 0;

  Vec3 mouseDownPoint{0.f}, mouseUpPoint{0.f}, swipeDirection{0.f}, dragDirection{0.f};
  float mouseDownTime = 0, swipeStartTime = 0;
  bool isMouseDown = false, isHolding = false, dragStarted = false;
  Ref<Joystick> _joystick;
};

/// The controller for one finger, or the mouse, on the on-screen joystick of the same object.
class InputController_Touch : public InputController, public IPointerHandler {
 private:
  void PointerDown(const PointerEvent& event) override;
  void Update() override;
  void UpdatePressed();
  bool ProducesGestures() const;
  Quat CameraRotation() const;
};

}  // namespace grimvale
