/*
 * Turns a press into OnTick events, which Start's subscription passes on as clicks. PointerDown
 * notes the time, Update waits out the delay and then ticks in intervals, and PointerUp gives the
 * single tick of a press that never began to repeat.
 */
#include "game/interface/widgets/RepeatingButton.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace grimvale {

REGISTER_CLASS(RepeatingButton);

void RepeatingButton::Describe(Schema<RepeatingButton>& schema) {
  schema.Field("repeatingStartTimeDelay", &RepeatingButton::repeatingStartTimeDelay);
  schema.Field("holdTime", &RepeatingButton::holdTime);
  schema.Field("OnTick", &RepeatingButton::OnTick);
  schema.Field("RepeatingStartEvents", &RepeatingButton::RepeatingStartEvents);
  schema.Field("PointerUpEvents", &RepeatingButton::PointerUpEvents);
  schema.Field("raycastImage", &RepeatingButton::raycastImage);
  schema.Field("clickButton", &RepeatingButton::clickButton);
}

Button* RepeatingButton::ClickButton() {
  if (!clickButton) clickButton = GetComponent<Button>();
  return clickButton;
}

void RepeatingButton::Start() {
  // The member is read at each tick, so a button that ClickButton() finds later is clicked too.
  OnTick.Subscribe(this, [this] {
    if (clickButton) clickButton->Click();
  });
}

void RepeatingButton::PointerDown(const PointerEvent& event) {
  // Another pointer coming down during the press must not restart the delay or the count.
  if (std::exchange(isMouseDown, true)) return;
  pointerDownTime = GetTime().UnscaledNow();
  repeatingCount = 0;
  // The ticks do the clicking, or a tap would count twice.
  if (clickButton && &clickButton->Object() == &Object()) clickButton->clicksOnRelease = false;
}

void RepeatingButton::Update() {
  constexpr int kIntervalsPerStep = 10;
  if (!isMouseDown) return;
  if (!isHoldingDown && GetTime().UnscaledNow() > pointerDownTime + repeatingStartTimeDelay) {
    isHoldingDown = true;
    RepeatingStartEvents.Raise();
  }
  // While the image takes no pointer the hold goes on but its time stands still, so ticking
  // resumes where it stopped.
  if (!isHoldingDown || !raycastImage->TakesPointer()) return;
  timeHeldDown += GetTime().unscaledDelta;
  if (timeHeldDown < holdTime) return;
  timeHeldDown = 0;
  // The count rises once an interval, not once a tick: intervals 0 to 9 give index 0, 10 to 19
  // index 1, and the minimum keeps all later ones at index 2.
  const int repeatingStep = REPEAT_STEPS[std::min<int>(repeatingCount++ / kIntervalsPerStep, std::ssize(REPEAT_STEPS) - 1)];
  for (int i = 0; i < repeatingStep; i++) OnTick.Raise();
}

void RepeatingButton::PointerUp(const PointerEvent& event) {
  // A press that has turned into the scrolling of a list is no click.
  if (!isHoldingDown && !event.dragging) OnTick.Raise();
  // This must follow the test above, which still needs isHoldingDown.
  LetGo();
  AnnounceRelease();
}

void RepeatingButton::LetGo() {
  isMouseDown = isHoldingDown = false;
  timeHeldDown = 0;
}

// Only a release leads here; disabling calls LetGo alone and raises nothing.
Task<> RepeatingButton::AnnounceRelease() {
  co_await GetScene().Delay(0.2f);
  PointerUpEvents.Raise();
}

}  // namespace grimvale
