#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace grimvale {

/// Ticks once for a short press, and faster and faster while it is held. It runs on real time.
class RepeatingButton : public Component, public IPointerHandler {
 public:
  /// Ticks in each interval, after 0, 10 and 20 intervals.
  static constexpr int REPEAT_STEPS[] = {1, 5, 20};

  static void Describe(Schema<RepeatingButton>& schema);

  /// The button that ticks click; if none was given, the one on this object from now on.
  Button* ClickButton();

  Event<> OnTick, RepeatingStartEvents;
  /// Comes a moment after the release.
  Event<> PointerUpEvents;
  /// A held button ticks only while this takes the pointer.
  Ref<Image> raycastImage;

 protected:
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void Start() override;
  void Disabled() override { LetGo(); }

 private:
  void Update() override;
  void LetGo();
  Task<> AnnounceRelease();

  /// How long a press must last to repeat.
  float repeatingStartTimeDelay = 0.5f;
  /// The interval between ticks.
  float holdTime = 0.2f;
  Ref<Button> clickButton;

  int repeatingCount = 0;
  float pointerDownTime = 0, timeHeldDown = 0;
  bool isMouseDown = false, isHoldingDown = false;
};

}  // namespace grimvale
