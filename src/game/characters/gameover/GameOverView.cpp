/*
 * Runs the game-over screen from the pause to the revival or the way home. Init pauses the game,
 * chooses the panel and starts the countdown, which Update carries on in unscaled time. When the
 * time runs out or the player declines, the respawn panel replaces the offer. A watched video
 * leads to Revive and the respawn button to Respawn; both destroy this view, and its destruction
 * lifts the pause.
 */
#include "game/characters/gameover/GameOverView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/analytics/GameAnalyticEventHandler.h"
#include "game/services/video/RewardVideoManager.h"
#include "game/shell/GameManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(GameOverView);

void GameOverView::Describe(Schema<GameOverView>& schema) {
  schema.Field("reviveView", &GameOverView::reviveView);
  schema.Field("respawnView", &GameOverView::respawnView);
  schema.Field("reviveRewardVideoButton", &GameOverView::reviveRewardVideoButton);
  schema.Field("noThanks", &GameOverView::noThanks);
  schema.Field("respawnButton", &GameOverView::respawnButton);
  schema.Field("timeText", &GameOverView::timeText);
  schema.Field("ringFill", &GameOverView::ringFill);
  schema.Field("timerMaxTime", &GameOverView::timerMaxTime);
}

// Until this call timeRemaing is 0, which Update takes for a stopped clock. The countdown also
// runs when no revive is offered; its end then merely shows the respawn panel again.
void GameOverView::Init(bool canRevive) {
  if (GameManager::Instance) GameManager::Instance->SetGamePauseState(true);
  if (HeroPlayer::instance) HeroPlayer::instance->StopMovement();
  ShowPanels(canRevive, !canRevive);
  reviveRewardVideoButton->Object().SetActive(canRevive);
  timeRemaing = timerMaxTime;
  ShowTime();

  GameAnalyticEventHandler::SendDesignEvent("Onboarding:GameOverViewShowned");
  if (const AreaData* area = LevelManager::CurrentArea()) {
    const LevelManager& levels = *LevelManager::instance;
    const std::string event = fmt::format("GameOver:Tier_{}:Act_{}:Area_{}", levels.currentTier, levels.currentAct, area->Key);
    GameAnalyticEventHandler::SendDesignEvent(event, 0, true);
  }
}

void GameOverView::Start() {
  respawnButton->onClick.Subscribe(this, &GameOverView::Respawn);
  noThanks->onClick.Subscribe(this, &GameOverView::NoThanksButtonClicked);
  reviveRewardVideoButton->onClick.Subscribe(this, &GameOverView::OnAdButtonClick);
}

void GameOverView::Update() {
  if (timeRemaing <= 0) return;
  // Clamping makes the last step land on exactly 0, so the test below succeeds once and the next
  // frame returns at the top.
  timeRemaing = std::max(0.f, timeRemaing - GetTime().unscaledDelta);
  ShowTime();
  if (timeRemaing <= 0) NoThanksButtonClicked();
}

void GameOverView::Destroyed() {
  if (GameManager::Instance) GameManager::Instance->SetGamePauseState(false);
}

void GameOverView::ShowPanels(bool revive, bool respawn) {
  reviveView->SetActive(revive);
  respawnView->SetActive(respawn);
}

void GameOverView::ShowTime() {
  // With timerMaxTime at 15 and 6 seconds left, the ring is filled to 0.4 and the text reads 6.
  // The divisor must be above 0.
  ringFill->SetFillAmount(timeRemaing / timerMaxTime);
  if (timeText) timeText->SetText(fmt::format("{:.0f}", timeRemaing));
}

void GameOverView::OnAdButtonClick() {
  RewardVideoManager::Instance->ShowRewardVideo("GameOverView_Revive", this, &GameOverView::OnAdWatched,
                                                &GameOverView::OnAdFailed);
}

void GameOverView::OnAdWatched() {
  UIController::ShowGeneralBlackScreen(false);
  ShowPanels(false, false);
  Revive();
}

void GameOverView::OnAdFailed() { HintViewManager::PlayMessage("AdFail"); }

void GameOverView::Revive() {
  GetTime().scale = 1;
  const auto player = PlayerSaveData::GetPlayerSaveData();
  // HeroPlayer::KillGameActor offers a revive only while ReviveCount is 0, so after this the next
  // death leads straight to the respawn panel for as long as the count stands.
  player->ReviveCount = std::min(player->ReviveCount + 1, PlayerSaveData::MaxReviveCount);
  player->Revive();
  HeroPlayer& hero = *HeroPlayer::instance;
  // Death switched the hero's object off and this call switches it on again, so the ability below
  // goes to an active hero.
  hero.Revive(100);
  hero.AddAbility(StringConst::Invincible, &hero, &hero);
  Object().Destroy();
}

void GameOverView::Respawn() {
  OnGameOverViewRespawnButtonPressed.Raise();
  // What follows uses only the level manager and a static function, and touches nothing of the
  // destroyed view.
  Object().Destroy();
  LevelManager::instance->ReturnToHome();
  GameAnalyticEventHandler::SendDesignEvent("Onboarding:Respawn");
}

}  // namespace grimvale
