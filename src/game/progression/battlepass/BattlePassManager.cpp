/*
 * Keeps the pass in step with the calendar and draws the button that leads to it. Enabling starts
 * a check that compares the saved join time with the clock, resets the pass if the month has
 * passed, and only then calls SetView. Closing the mission or pass view calls SetView again, since
 * either may have changed what is left to claim.
 */
#include "game/progression/battlepass/BattlePassManager.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/saves/BattlePassRewardSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/BattlePassRewardsData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/progression/battlepass/BattlePassView.h"
#include "game/progression/missions/DailyMissionView.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/clock/RoutineManager.h"

namespace grimvale {
namespace {

/// The twelve pets have consecutive ids, from November's.
constexpr int NOVEMBER_PET_ID = 600;

}  // namespace

REGISTER_CLASS(BattlePassManager);

void BattlePassManager::Describe(Schema<BattlePassManager>& schema) {
  schema.Field("notification", &BattlePassManager::notification);
  schema.Field("petIcon", &BattlePassManager::petIcon);
  schema.Operation("InvokeResetBattlepass", &BattlePassManager::InvokeResetBattlepass);
}

const UniqueEquipmentData* BattlePassManager::GetMonthlyPetData() {
  const int month = GameTimerManager::GetCurrentMonth();
  // November (11) gives 12 % 12 = 0 and so 600, December 601, January 602 and October 611. Month 0
  // is caught first, as the formula would give it December's pet.
  return FindRow<UniqueEquipmentData>(NOVEMBER_PET_ID + (month == 0 ? 0 : (month + 1) % 12));
}

void BattlePassManager::Enabled() {
  Listen(DailyMissionView::OnViewClosed, &BattlePassManager::SetView);
  Listen(BattlePassView::OnViewClosed, &BattlePassManager::SetView);
  CheckAndShow();
}

Task<> BattlePassManager::CheckAndShow() {
  co_await RefreshBattlepassCheck();
  // The object may have been disabled during the wait; its next Enabled checks afresh.
  if (IsActiveAndEnabled()) SetView();
}

Task<> BattlePassManager::RefreshBattlepassCheck() {
  const auto joined = co_await RoutineManager::GetJoinTimeSave(BATTLEPASS_JOIN_TIME_KEY);
  if (GameTimerManager::Instance->MonthHasPassed(joined->SavedTime)) co_await ResetBattlepass();
}

Task<> BattlePassManager::ResetBattlepass() {
  // The new join time is what keeps later checks in the same month from resetting again.
  co_await GameTimerManager::CreateNewGameTimerKey(BATTLEPASS_JOIN_TIME_KEY, nullptr);
  SaveHandler::Instance()->RemoveAll<BattlePassRewardSaveData>();
  PlayerSaveData::GetPlayerSaveData()->ResetBattlepassExperience();
}

void BattlePassManager::SetView() {
  if (const UniqueEquipmentData* pet = GetMonthlyPetData()) petIcon->SetSprite(pet->GetIcon());
  auto tiers = SaveHandler::Instance()->GetAll<BattlePassRewardSaveData>();
  // With no records at all, one for tier 0 stands in, so that tier's rewards are looked at too.
  if (tiers.empty()) tiers = {BattlePassRewardSaveData::CreateNewSave(0)};
  // Experience past the last row makes records too, which nobody could ever claim.
  notification->SetActive(std::ranges::any_of(tiers, [](const auto& tier) {
    // One unclaimed reward of the two is enough to light the dot.
    return !(tier->FreeRewardClaimed && tier->PremiumRewardClaimed) && FindRow<BattlePassRewardsData>(tier->GetID());
  }));
}

}  // namespace grimvale
