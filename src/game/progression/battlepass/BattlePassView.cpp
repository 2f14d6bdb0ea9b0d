/*
 * Fills the pass window from the save and the tables. Start draws it all once; from then on the
 * clock's tick renews only the two time texts, while a bought tier has RefreshView rebuild the
 * pet, the rows and the bar. Disabling raises OnViewClosed, by which BattlePassManager knows to
 * update its button.
 */
#include "game/progression/battlepass/BattlePassView.h"

#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/BattlePassRewardsData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/Icons.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/progression/battlepass/BattlePassManager.h"
#include "game/progression/battlepass/BattlePassTierPanel.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {

REGISTER_CLASS(BattlePassView);

void BattlePassView::Describe(Schema<BattlePassView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("timerText", &BattlePassView::timerText);
  schema.Field("timeJoinedText", &BattlePassView::timeJoinedText);
  schema.Field("experienceText", &BattlePassView::experienceText);
  schema.Field("tierText", &BattlePassView::tierText);
  schema.Field("battlePassTierPanelPrefab", &BattlePassView::battlePassTierPanelPrefab);
  schema.Field("battlePassTierContainer", &BattlePassView::battlePassTierContainer);
  schema.Field("experienceFillBar", &BattlePassView::experienceFillBar);
  schema.Field("petImage", &BattlePassView::petImage);
  schema.Field("petInfoButton", &BattlePassView::petInfoButton);
}

void BattlePassView::Enabled() {
  PopUpView::Enabled();
  // Instance is used at once, so the timer manager must exist before this view is enabled.
  Listen(GameTimerManager::Instance->OnTicked, &BattlePassView::Tick);
  Listen(BattlePassTierPanel::OnBattlepassTierUnlocked, &BattlePassView::RefreshView);
}

void BattlePassView::Start() {
  PopUpView::Start();
  petInfoButton->onClick.Subscribe(this, &BattlePassView::ShowPetInfo);
  RefreshView();
  // Without this the time texts would keep the template's words until the next tick.
  Tick();
}

void BattlePassView::Disabled() {
  PopUpView::Disabled();
  // This comes with every disable, whatever caused it.
  OnViewClosed.Raise();
}

void BattlePassView::RefreshView() {
  const UniqueEquipmentData* pet = BattlePassManager::GetMonthlyPetData();
  // The window shows the pet's alternative picture, while the button outside uses GetIcon(). A
  // month without a pet clears the picture and hides the info button.
  petImage->SetSprite(pet ? LoadIcon(EquipmentData::IconFolder, pet->AlternativeIconPath) : nullptr);
  petInfoButton->Object().SetActive(pet && !IsBlank(pet->URL));

  // The old rows go first, or each refresh would add a second set. Every new row reads the tier
  // from the save in Bind, so a purchase shows on all of them.
  battlePassTierContainer->DestroyChildren();
  for (const BattlePassRewardsData* row : AllRows<BattlePassRewardsData>())
    GetScene().Instantiate(*battlePassTierPanelPrefab, {battlePassTierContainer}).Bind(*row);

  const int progress = PlayerSaveData::GetCurrentBattlepassRankProgress(), need = PlayerSaveData::BattlepassExperienceNeedPerTier;
  // One is added here as in the rows' rank text, so the two numbers agree.
  tierText->SetText(std::to_string(PlayerSaveData::GetPlayerSaveData()->BattlePassTier() + 1));
  experienceText->SetText(fmt::format("{}/{}", progress, need));
  // The cast must come before the division: 30 of 120 gives 0.25, where whole numbers would give 0
  // until the tier was full.
  experienceFillBar->SetFillAmount(static_cast<float>(progress) / need);
}

void BattlePassView::Tick() {
  timerText->SetText("Ends In: " + GameTimeUtlity::SecondToTimeSpanString(GameTimerManager::SecondsToNextMonth()));
  // The record is looked up at each tick, so a new join time shows without a refresh. While there
  // is none, the text stays as it is.
  if (const auto joined = GameTimerSaveData::Find(BattlePassManager::BATTLEPASS_JOIN_TIME_KEY))
    timeJoinedText->SetText("Joined on: " + GameTimerManager::GetTimeInDateTimeFormat(joined->SavedTime));
}

void BattlePassView::ShowPetInfo() {
  if (const UniqueEquipmentData* pet = BattlePassManager::GetMonthlyPetData()) GetScene().Get<Desktop>().OpenLink(pet->URL);
}

}  // namespace grimvale
