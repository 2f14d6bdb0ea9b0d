/*
 * Draws a card for each saved mission that has a table row, plus the experience bar and the clock
 * texts. It draws everything once when enabled and then follows events: ticks renew the clocks, a
 * reroll rebuilds the cards and bar, and a collected card adds experience. The saved experience
 * changes at once, while the bar and its number catch up through two tweens that must be killed
 * before either is set anew.
 */
#include "game/progression/missions/DailyMissionView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/missions/DailyMissionCard.h"
#include "game/progression/missions/DailyMissionManager.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

constexpr float kGainSeconds = 0.5f;

// The cast comes before the division: 35 gives 0.35, where dividing two integers would give 0.
float FillOf(int experience) { return static_cast<float>(experience) / DailyMissionView::MaxDailyMissionExperience; }

}  // namespace

REGISTER_CLASS(DailyMissionView);

void DailyMissionView::Describe(Schema<DailyMissionView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("joinDateText", &DailyMissionView::joinDateText);
  schema.Field("utcTimeNowText", &DailyMissionView::utcTimeNowText);
  schema.Field("dailyTimerText", &DailyMissionView::dailyTimerText);
  schema.Field("experienceText", &DailyMissionView::experienceText);
  schema.Field("dailyMissionContainer", &DailyMissionView::dailyMissionContainer);
  schema.Field("dailyMissionCardPrefab", &DailyMissionView::dailyMissionCardPrefab);
  schema.Field("experienceBarFill", &DailyMissionView::experienceBarFill);
}

// The chests are its children, so they hear of collected experience after it has been added here.
void DailyMissionView::Enabled() {
  PopUpView::Enabled();
  Listen(GameTimerManager::Instance->OnTicked, &DailyMissionView::Tick);
  Listen(DailyMissionManager::OnDailyMissionsRerolled, &DailyMissionView::RefreshMissionViews);
  Listen(DailyMissionManager::OnDailyMissionsRerolled, &DailyMissionView::SetFillBarView);
  Listen(DailyMissionCard::OnCollectExperience, &DailyMissionView::GainDailyExperience);
  RefreshMissionViews();
  SetFillBarView();
  Tick();
  // Without a saved join time the text is left as it was.
  if (const auto joined = GameTimerSaveData::Find(DailyMissionManager::DAILY_MISSION_JOIN_TIME_KEY))
    joinDateText->SetText("Daily Mission Save Inited at: " + GameTimerManager::GetTimeInDateTimeFormat(joined->SavedTime));
}

void DailyMissionView::Disabled() {
  PopUpView::Disabled();
  // DailyMissionManager listens to this to refresh its dot, since collecting in the view changes
  // what is still waiting.
  OnViewClosed.Raise();
}

void DailyMissionView::RefreshMissionViews() {
  // The old cards go first, or each refresh would add a second set beside them.
  dailyMissionContainer->DestroyChildren();
  for (const auto& mission : SaveHandler::Instance()->GetAll<DailyMissionSaveData>()) {
    if (const MissionData* data = mission->GetMissionData())
      GetScene().Instantiate(*dailyMissionCardPrefab, {dailyMissionContainer}).Bind(mission, *data);
  }
}

void DailyMissionView::SetFillBarView() {
  // A tween still running would overwrite the values set below on its next step. After a reroll
  // this matters most, as the experience has been reset before the event is raised.
  filling.Kill();
  counting.Kill();
  const int experience = PlayerSaveData::GetPlayerSaveData()->DailyExperience;
  experienceBarFill->SetFillAmount(FillOf(experience));
  SetExperienceText(experience);
}

void DailyMissionView::SetExperienceText(int amount) {
  experienceText->SetText(fmt::format("{}{}/{}", StringExtension::SpriteTag("Exp"), amount, MaxDailyMissionExperience));
}

void DailyMissionView::Tick() {
  dailyTimerText->SetText("New Quests In: " + GameTimeUtlity::SecondToTimeSpanString(GameTimerManager::SecondsToNextDay()));
  utcTimeNowText->SetText("Time Now: " + GameTimerManager::GetTimeInDateTimeFormat(GameTimerManager::Instance->LocalTimeTick()));
}

void DailyMissionView::GainDailyExperience(int gainAmount) {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  // Both ends are taken before the record changes. With 30 saved and a gain of 20, the save holds
  // 50 at once, while the number runs from 30 to 50 and the bar heads for 0.5.
  const int before = player->DailyExperience, after = before + gainAmount;
  player->AddDailyExperience(gainAmount);
  player->AddBattlePassExperience(gainAmount);

  filling.Kill();
  counting.Kill();
  // The tween passes fractions, so 34.6 is shown as 35.
  const auto show = [this](float amount) { SetExperienceText(RoundToInt(amount)); };
  // Both tweens share length and ease, which keeps bar and number in step, and being unscaled they
  // run on while game time is stopped.
  filling = TweenFill(*experienceBarFill, FillOf(after), kGainSeconds).WithEase(Ease::Linear).Unscaled().Play();
  counting = TweenBetween(*this, static_cast<float>(before), static_cast<float>(after), kGainSeconds, show)
                 .WithEase(Ease::Linear)
                 .Unscaled()
                 .Play();
}

}  // namespace grimvale
