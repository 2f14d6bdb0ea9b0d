/*
 * Holds the screen that offers the reset at a season's end and the label that counts down to it.
 * The first stops game time while it is enabled; its reset button saves the season, resets the
 * account and closes, while its close button only closes. The second works out its text anew in
 * each Update from the season's end and the local time.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/UIController.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/shell/GameManager.h"

namespace grimvale {

/// Offers the season's reset. Either way it closes the screen beneath it too.
class SeasonEndView : public Component {
 public:
  static void Describe(Schema<SeasonEndView>& schema) {
    schema.Field("seasonResetButton", &SeasonEndView::seasonResetButton);
    schema.Field("closeButton", &SeasonEndView::closeButton);
  }

 private:
  void Enabled() override { GetTime().scale = 0; }
  void Disabled() override { GetTime().scale = 1; }

  void Start() override {
    seasonResetButton->onClick.Subscribe(this, &SeasonEndView::Continue);
    closeButton->onClick.Subscribe(this, &SeasonEndView::CloseView);
  }

  Task<> Continue() {
    // The season is saved before the account is reset. If saving throws, neither the reset nor the
    // closing happens.
    co_await LeaderboardManager::Instance->SaveCurrentSeasonToPlayerSaveData();
    GameManager::ResetAccount();
    CloseView();
  }

  void CloseView() {
    UIController::PressBack();
    UIController::PressBack();
  }

  Ref<Button> seasonResetButton, closeButton;
};

/// Counts down to the end of the current season.
class SeasonEndTimeView : public Component {
 public:
  static void Describe(Schema<SeasonEndTimeView>& schema) {
    schema.Field("timerText", &SeasonEndTimeView::timerText);
    schema.Field("prefix", &SeasonEndTimeView::prefix);
  }

 private:
  // Shows the two largest units: 90,000 gives "1d 1h", 3,725 gives "1h 2m", and 59 gives "59s".
  // The caller keeps the value from going below 0.
  static std::string TimeText(int64_t s) {
    if (s >= 86400) return fmt::format("{}d {}h", s / 86400, s / 3600 % 24);
    if (s >= 3600) return fmt::format("{}h {}m", s / 3600, s / 60 % 60);
    return s >= 60 ? fmt::format("{}m {}s", s / 60, s % 60) : fmt::format("{}s", s);
  }

  void Update() override {
    // Until both managers exist the label keeps its text.
    if (!LeaderboardManager::Instance || !GameTimerManager::Instance) return;
    const int64_t remaining = LeaderboardManager::Instance->CurrentSeasonInMS() - GameTimerManager::Instance->LocalTimeTick();
    // After the end the difference is negative, and the label stays at "0s".
    timerText->SetText(prefix + " " + TimeText(std::max<int64_t>(remaining / 1000, 0)));
  }

  Ref<Text> timerText;
  std::string prefix = "Season Ends in ";
};

REGISTER_CLASS(SeasonEndView);
REGISTER_CLASS(SeasonEndTimeView);

}  // namespace grimvale
