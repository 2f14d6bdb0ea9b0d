/*
 * Pays a fixed amount of one currency when the offer's video has been shown, and gives access to
 * the fill of the timer image. A click stops game time, and OnShown starts it again before paying.
 * The amount is written to the label once, in Start, so a later change would not appear there.
 */
#include "game/progression/offers/RewardWithTimerButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/progression/items/ItemSystem.h"

namespace grimvale {

REGISTER_CLASS(RewardWithTimerButton);

void RewardWithTimerButton::Describe(Schema<RewardWithTimerButton>& schema) {
  schema.Field("timerImage", &RewardWithTimerButton::timerImage);
  schema.Field("amountText", &RewardWithTimerButton::amountText);
  schema.Field("currencyType", &RewardWithTimerButton::currencyType);
  schema.Field("amount", &RewardWithTimerButton::amount);
  schema.Operation("OnClick", &RewardWithTimerButton::OnClick);
  schema.Operation("OnShown", &RewardWithTimerButton::OnShown);
  schema.Operation("OnFailed", &RewardWithTimerButton::OnFailed);
}

void RewardWithTimerButton::Start() { amountText->SetText(fmt::format("x{}", amount)); }

void RewardWithTimerButton::OnShown() {
  // Undoes the zero that OnClick set, so the game runs again when the reward arrives.
  GetTime().scale = 1;
  ItemSystem::GetCurrency(currencyType, amount);
}

void RewardWithTimerButton::OnFailed() { HintViewManager::PlayMessage("Ad failed"); }

float RewardWithTimerButton::GetFill() const { return timerImage->FillAmount(); }

void RewardWithTimerButton::SetFill(float value) { timerImage->SetFillAmount(value); }

}  // namespace grimvale
