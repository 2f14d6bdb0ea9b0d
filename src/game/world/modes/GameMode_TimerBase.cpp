/*
 * Runs a countdown that starts on enabling, loses time each unpaused frame and ends in QuestFail.
 * Derived modes extend QuestStart and Update, and ask ClockRuns whether their own progress may go
 * on.
 */
#include "game/world/modes/GameMode_TimerBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/UIController.h"
#include "game/shell/GameManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr int kDialogLayer = 8;

}  // namespace

void GameMode_TimerBase::Describe(Schema<GameMode_TimerBase>& schema) {
  schema.Extends<GameModeBase>();
  schema.Field("fillBarBase", &GameMode_TimerBase::fillBarBase);
  schema.Field("hourGlassBar", &GameMode_TimerBase::hourGlassBar);
  schema.Field("timeText", &GameMode_TimerBase::timeText);
  schema.Field("fillBar", &GameMode_TimerBase::fillBar);
  schema.Field("dungeonDuration", &GameMode_TimerBase::dungeonDuration);
}

void GameMode_TimerBase::Enabled() {
  GameModeBase::Enabled();
  // GameModeBase::Start calls QuestStart as well, so an override must bear being run more than
  // once.
  QuestStart();
}

void GameMode_TimerBase::QuestStart() {
  questActive = true;
  timeRemaining = dungeonDuration;
}

bool GameMode_TimerBase::ClockRuns() const {
  // Without a GameManager the game counts as not paused.
  return questActive && !(GameManager::Instance && GameManager::Instance->gamePaused);
}

void GameMode_TimerBase::Update() {
  if (!ClockRuns()) return;
  timeRemaining = std::max(timeRemaining - DeltaTime(), 0.f);
  UpdateTimeUI(timeRemaining);
  if (timeRemaining > 0) return;
  // Cleared before QuestFail, so that ClockRuns is false from now on and the defeat comes once.
  questActive = false;
  QuestFail();
}

void GameMode_TimerBase::QuestFail() {
  if (LevelManager::instance) return LevelManager::instance->ShowGameOverView(false);
  UIController::PopupUI(GameOverView, kDialogLayer);
}

void GameMode_TimerBase::UpdateTimeUI(float seconds) {
  // With 45 of 180 seconds left the share is 0.25, which puts the marker a quarter along the bar.
  // The text drops fractions, so 90.7 seconds read 01:30.
  const float share = timeRemaining / dungeonDuration;
  hourGlassBar->SetAnchoredPosition({fillBarBase->Size().x * share, hourGlassBar->AnchoredPosition().y});
  fillBar->SetFillAmount(share);
  const int whole = static_cast<int>(seconds);
  if (timeText) timeText->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

}  // namespace grimvale
