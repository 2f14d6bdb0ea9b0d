#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerEvent.h"

namespace engine {

struct Sound;

/// Raises an event when it is clicked. It is drawn sunk while pressed, and dim while it is not interactable.
class Button : public Widget, public IPointerHandler {
 public:
  static void Describe(Schema<Button>& schema);

  bool IsInteractable() const { return interactable; }
  /// A button that is not interactable still swallows presses.
  void SetInteractable(bool value);
  /// Acts as if the player had clicked.
  void Click();

  Event<> onClick;
  /// Turned off by a component that decides for itself when a press is a click.
  bool clicksOnRelease = true;

 protected:
  void Enabled() override { ShowState(); }
  void Disabled() override;
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void PointerClick(const PointerEvent& event) override;

  /// Played at each click; "Click" unless given.
  const Sound* sound = nullptr;

 private:
  void ShowState();

  bool interactable = true;
  /// Its size while pressed; 1 for a button that should not move, such as a backdrop.
  float pressedScale = 0.94f;
  /// Its alpha while it is not interactable.
  float disabledAlpha = 0.45f;
  bool pressed = false;
};

}  // namespace engine
