/*
 * Turns the pointer and the joystick's axes into gestures for the current receiver. PointerDown
 * opens a press, Update carries it through hold and drag frame by frame, and MouseUp closes it as
 * a swipe, a tap or neither. The flag isMouseDown guards both ends, so a second press or a second
 * release is ignored. While ProducesGestures is false, an open press stays open until Update can
 * run again or ForceMouseUp ends it.
 */
#include "game/interface/input/InputController.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/input/Input.h"
#include "game/interface/input/InputManager.h"

namespace grimvale {

REGISTER_CLASS(InputController_Touch);

void InputController::Describe(Schema<InputController>& schema) {
  schema.Field("ignore", &InputController::ignore);
  schema.Field("tapTimeWindow", &InputController::tapTimeWindow);
  schema.Field("swipeTimeWindow", &InputController::swipeTimeWindow);
  schema.Field("holdStartThreshold", &InputController::holdStartThreshold);
  schema.Field("swipeMagnitudeThreshold", &InputController::swipeMagnitudeThreshold);
  schema.Field("m_camera", &InputController::m_camera);
}

void InputController::Start() { _joystick = GetComponent<Joystick>(); }

IControllable& InputController::Receiver() {
  // This inherits the empty handlers of IControllable, so callers need no null test when there is
  // no manager or no receiver.
  static struct Nobody final : IControllable {
  } nobody;
  return InputManager::instance && InputManager::instance->controllable ? *InputManager::instance->controllable : nobody;
}

void InputController::ForceMouseUp() {
  if (_joystick) _joystick->Release();
  MouseUp();
}

void InputController::Dragging(Vec3 direction) {
  if (!dragStarted && Length(direction) > kDeadZone) {
    dragStarted = true;
    Receiver().DragStart(direction);
  }
  Receiver().Dragging(dragDirection);
}

void InputController::DragEnd() {
  dragStarted = false;
  // The receiver gets the last direction before it is cleared.
  Receiver().DragEnd(dragDirection);
  dragDirection = Vec3(0.f);
}

void InputController::MouseUp() {
  if (!isMouseDown) return;
  if (dragStarted) DragEnd();
  isMouseDown = isHolding = dragStarted = false;
  swipeDirection = mouseUpPoint - mouseDownPoint;
  // The swipe is tested first because the windows overlap. With the default windows, a release 0.1
  // seconds after the press is a swipe if the finger went far enough and otherwise a tap; after
  // 0.3 seconds it is a swipe or nothing, and from 0.5 seconds on it is neither.
  if (Length(swipeDirection) > swipeMagnitudeThreshold && Now() < mouseDownTime + swipeTimeWindow) {
    Swipe(swipeDirection);
  } else if (Now() < mouseDownTime + tapTimeWindow) {
    Tap();
  }
  dragDirection = Vec3(0.f);
  Receiver().MouseUp();
}

void InputController::Tap() { Receiver().Tap(); }

void InputController::Swipe(Vec3 direction) {
  // Update counts from this moment when it holds back MouseFree after a swipe.
  swipeStartTime = Now();
  Receiver().Swipe(direction);
}

bool InputController_Touch::ProducesGestures() const {
  const InputManager* manager = InputManager::instance;
  return !ignore && manager && manager->controllable && manager->inputType == InputType::Touch;
}

void InputController_Touch::PointerDown(const PointerEvent& event) {
  if (isMouseDown || !ProducesGestures()) return;
  isMouseDown = true;
  mouseDownTime = Now();
  mouseDownPoint = {event.position, 0.f};
  Receiver().MouseDown(mouseDownTime);
}

void InputController_Touch::Update() {
  constexpr float kSwipeRecovery = 0.3f;
  if (!ProducesGestures()) return;
  if (isMouseDown) {
    UpdatePressed();
  } else if (Now() > swipeStartTime + kSwipeRecovery) {
    dragDirection = Vec3(0.f);
    Receiver().MouseFree();
  }
}

void InputController_Touch::UpdatePressed() {
  // dragStarted stays set until the release, so a stick that returns to its dead zone in the
  // middle of a drag does not begin a hold.
  if (Now() >= mouseDownTime + holdStartThreshold && !isHolding && !dragStarted) {
    isHolding = true;
    Receiver().HoldStart();
  }
  if (isHolding) Receiver().Holding();

  // The stick's vertical axis becomes z, so without any camera rotation pushing the stick up
  // steers along positive z.
  dragDirection = CameraRotation() * Vec3(_joystick->Horizontal(), 0.f, _joystick->Vertical());
  if (Length(dragDirection) >= kDeadZone) {
    // A drag ends the hold without a call of its own; the receiver just gets no further Holding.
    isHolding = false;
    Dragging(dragDirection);
  } else {
    Receiver().MouseStill();
  }

  // The state, not the moment: the finger may have been lifted while there was no receiver, between two heroes.
  const auto& input = GetScene().Get<Input>();
  if (!input.IsPointerDown()) {
    mouseUpPoint = {input.PointerPosition(), 0.f};
    MouseUp();
  }
}

Quat InputController_Touch::CameraRotation() const {
  if (m_camera) return m_camera->Rotation();
  const Camera* camera = Camera::Main(GetScene());
  return camera ? camera->Object().Rotation() : kNoRotation;
}

}  // namespace grimvale
