/*
 * Runs the magnet on two timer records, one for the running boost and one for the daily free
 * count. Begin makes sure that the daily record exists before it subscribes Tick. Each tick then
 * removes a boost that has run out, redraws the icon and time, and refills the free count once the
 * day has passed.
 */
#include "game/progression/magnet/MagnetManager.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/clock/GameTimerData.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {

REGISTER_CLASS(MagnetManager);

void MagnetManager::Describe(Schema<MagnetManager>& schema) {
  schema.Field("boostIcon", &MagnetManager::boostIcon);
  schema.Field("magnetTimeBoost", &MagnetManager::magnetTimeBoost);
}

const GameTimerData& MagnetManager::DailyMagnetGameTimerData() { return *FindRow<GameTimerData>(DAILY_MAGNET_BOOST); }

const GameTimerData& MagnetManager::MagnetBoostGameTimerData() { return *FindRow<GameTimerData>(MAGNET_BOOST); }

// Can be negative: with 600 seconds needed and 650 passed it gives -50. Callers therefore compare
// it with zero or clamp it.
int64_t MagnetManager::RemainingSeconds(const GameTimerSaveData& boost) {
  return MagnetBoostGameTimerData().GetTimeNeed() - GameTimerManager::Instance->GetPassedTime(boost.SavedTime);
}

bool MagnetManager::IsMagnetActive() {
  const auto boost = GameTimerSaveData::Find(MAGNET_BOOST);
  return boost && RemainingSeconds(*boost) > 0;
}

// The record is looked up after the wait, because the running boost may expire meanwhile.
Task<> MagnetManager::ActivateMagnet(int gemCost) {
  // The time is fetched before payment, so a request that throws costs no gems.
  const int64_t now = co_await GameTimerManager::GetServerTimestamp();
  if (gemCost > 0 && !CurrencySaveData::TryPay(CurrencyType::Gem, gemCost)) co_return;
  auto boost = GameTimerSaveData::Find(MAGNET_BOOST);
  if (!boost) (boost = std::make_shared<GameTimerSaveData>())->KEY = MAGNET_BOOST;
  // Overwrites the start time, so remaining time is not added: a 600-second boost with 200 left
  // goes back to 600, not to 800.
  boost->SetTime(now);
}

Task<std::shared_ptr<GameTimerSaveData>> MagnetManager::GetDailyMagnetBoostSave() {
  if (const auto daily = GameTimerSaveData::Find(DAILY_MAGNET_BOOST)) co_return daily;
  co_await GameTimerManager::CreateNewGameTimerKey(DAILY_MAGNET_BOOST, nullptr);
  const auto daily = GameTimerSaveData::Find(DAILY_MAGNET_BOOST);
  daily->ChangeCountAmount(DailyMagnetGameTimerData().MaxCount);
  co_return daily;
}

Task<> MagnetManager::Begin() {
  co_await GetDailyMagnetBoostSave();
  // The component may have been switched off during the wait, in which case it must not start
  // listening.
  if (!IsActiveAndEnabled()) co_return;
  Listen(GameTimerManager::Instance->OnTicked, &MagnetManager::Tick);
  RefreshView();
}

void MagnetManager::RefreshView() {
  const auto boost = GameTimerSaveData::Find(MAGNET_BOOST);
  boostIcon->SetActive(boost != nullptr);
  if (boost) magnetTimeBoost->SetText(GameTimeUtlity::SecondToTimeSpanString(std::max<int64_t>(0, RemainingSeconds(*boost))));
}

Task<> MagnetManager::Tick() {
  // Removal comes before the redraw, so the icon goes out in the same tick as the boost.
  if (const auto boost = GameTimerSaveData::Find(MAGNET_BOOST); boost && RemainingSeconds(*boost) <= 0) boost->RemoveTimer();
  RefreshView();

  const auto daily = co_await GetDailyMagnetBoostSave();
  if (!GameTimerManager::Instance->DayHasPassed(daily->SavedTime)) co_return;
  daily->SetTime(co_await GameTimerManager::GetServerTimestamp());
  // The call takes a difference, not a total: with a maximum of 3 and 1 left it adds 2. Unused
  // boosts therefore do not pile up from day to day.
  daily->ChangeCountAmount(DailyMagnetGameTimerData().MaxCount - daily->CountRemain);
}

}  // namespace grimvale
