/*
 * Adds up real time while the pointer is down, as a fraction of the required hold, and calls
 * DoAction in each frame that finds it at 1 or more.
 */
#include "game/interface/widgets/PressAndHoldButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace grimvale {

REGISTER_CLASS(PressAndHoldButton);

void PressAndHoldButton::Describe(Schema<PressAndHoldButton>& schema) {
  schema.Field("fillBar", &PressAndHoldButton::fillBar);
  schema.Field("requiredHoldTime", &PressAndHoldButton::requiredHoldTime);
}

void PressAndHoldButton::Update() {
  if (!isPressedDown) return;
  fill += GetTime().unscaledDelta / requiredHoldTime;
  fillBar->SetFillAmount(fill);
  if (fill >= 1) DoAction();
}

void PressAndHoldButton::LetGo() {
  // Release and disable both end here; whichever comes second finds the flag cleared and does
  // nothing.
  if (!std::exchange(isPressedDown, false)) return;
  fill = 0;
  fillBar->SetFillAmount(0);
}

}  // namespace grimvale
