/*
 * Drives one timer record from the clock's events. Resume settles in bulk the periods that passed
 * while nobody was counting, and Tick settles one at a time while the game runs. Both pay the
 * periods first, then credit uses, then let TimerSaveCheck start, restamp or remove the record,
 * and last redraw the labels. Payment comes before crediting because crediting can move the stamp
 * by which paid periods are remembered.
 */
#include "game/services/clock/GameTimerControllerBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/clock/GameTimerData.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {

REGISTER_CLASS(GameTimerControllerBase);

void GameTimerControllerBase::Describe(Schema<GameTimerControllerBase>& schema) {
  schema.Field("KEY", &GameTimerControllerBase::KEY);
  schema.Field("counterText", &GameTimerControllerBase::counterText);
  schema.Field("timerText", &GameTimerControllerBase::timerText);
}

void GameTimerControllerBase::Start() {
  Resume();
  GameTimerManager::Instance->OnTicked.Subscribe(this, &GameTimerControllerBase::Tick);
  GameTimerManager::Instance->OnApplicationResumed.Subscribe(this, &GameTimerControllerBase::Resume);
}

void GameTimerControllerBase::Disabled() {
  // The clock may be gone before this component, and then there is nothing to unsubscribe from.
  if (!GameTimerManager::Instance) return;
  GameTimerManager::Instance->OnTicked.UnsubscribeAll(this);
  GameTimerManager::Instance->OnApplicationResumed.UnsubscribeAll(this);
}

const GameTimerData& GameTimerControllerBase::GetGameTimerData() {
  // The row is looked up once and its address kept, so it must outlive this controller. A KEY
  // changed later would still use the old row.
  if (!gametimerData) gametimerData = FindRow<GameTimerData>(KEY);
  if (!gametimerData) throw DataError("there is no timer row \"" + KEY + "\"");
  return *gametimerData;
}

std::shared_ptr<GameTimerSaveData> GameTimerControllerBase::Record() const { return GameTimerSaveData::Find(KEY); }

// In seconds; zero or less means that the period is over.
int64_t GameTimerControllerBase::RemainingSeconds(const GameTimerSaveData& record) {
  return GetGameTimerData().GetTimeNeed() - GameTimerManager::Instance->GetPassedTime(record.SavedTime);
}

Task<> GameTimerControllerBase::Resume() {
  if (const auto record = Record()) CatchUp(*record);
  co_await TimerSaveCheck();
  RefreshUIs();
}

void GameTimerControllerBase::CatchUp(GameTimerSaveData& record) {
  const GameTimerData& row = GetGameTimerData();
  // Whole periods only: with a period of 300 seconds, 1000 passed seconds make 3. A period of zero
  // counts as none, which avoids a division by zero.
  const int64_t count = row.GetTimeNeed() ? GameTimerManager::Instance->GetPassedTime(record.SavedTime) / row.GetTimeNeed() : 0;
  PayPeriods(record, count);
  // All periods are paid, but only missing uses are credited: with 3 of 5 uses left and 4 periods
  // passed, 4 are paid and 2 credited. A stamp ahead of the clock gives a negative count and
  // credits nothing.
  CreditUses(record, count < 0 ? 0 : static_cast<int>(std::min<int64_t>(row.MaxCount - record.CountRemain, count)));
}

Task<> GameTimerControllerBase::Tick() {
  const auto record = Record();
  if (!record) co_return;
  if (RemainingSeconds(*record) <= 0) {
    PayPeriods(*record, 1);
    AddTimerCount();
    co_await TimerSaveCheck();
  }
  RefreshUIs();
}

// A row without uses but with a condition gets its new stamp only after a server reply, and ticks
// may come before that. If catching up paid 3 periods on a stamp, a tick that asks for 1 on the
// same stamp pays nothing. For other rows the count starts from 0 on each call.
void GameTimerControllerBase::PayPeriods(const GameTimerSaveData& record, int64_t periods) {
  const bool isRestamped = GetGameTimerData().MaxCount <= 0 && GetGameTimerData().CustomCondition;
  // The exchange must stay on the left of the "or", so that the stamp is remembered on every call.
  if (std::exchange(paidStamp, record.SavedTime) != record.SavedTime || !isRestamped) paidPeriods = 0;
  for (; paidPeriods < periods; paidPeriods++) DoTimeCompleteAction();
}

void GameTimerControllerBase::AddTimerCount() {
  const GameTimerData& row = GetGameTimerData();
  // Looked up again, because the payment just before may have led to the record's removal.
  if (const auto record = Record()) CreditUses(*record, row.RefillCountToMax ? row.MaxCount - record->CountRemain : 1);
}

// Moving the stamp by whole periods keeps the part of the next one that has already run. After
// 1000 seconds with a period of 300, 3 uses move it by 900000 milliseconds and 100 seconds stay
// counted. When the uses reach the maximum the stamp is left alone, since TimerSaveCheck then
// removes the record.
void GameTimerControllerBase::CreditUses(GameTimerSaveData& record, int uses) {
  const GameTimerData& row = GetGameTimerData();
  // The periods that were credited are used up. A row that refills to the maximum keeps its stamp, so that the next tick fills
  // it.
  if (uses > 0 && record.CountRemain + uses < row.MaxCount && !row.RefillCountToMax)
    record.SavedTime += uses * row.GetTimeNeed() * 1000;
  record.ChangeCountAmount(uses);
}

Task<> GameTimerControllerBase::TimerSaveCheck() {
  const GameTimerData& row = GetGameTimerData();
  const auto record = Record();
  if (!record) {
    // The base condition is false, so a timer starts here only if a subclass overrides it.
    if (StartTimerConditionMeet()) co_await GameTimerManager::CreateNewGameTimerKey(KEY, &row);
  } else if (row.MaxCount >= 1) {
    // A row with uses has no record while it is full, and RefreshUIs shows a missing record as the
    // maximum.
    if (record->CountRemain >= row.MaxCount) record->RemoveTimer();
  } else if (row.CustomCondition) {
    if (!StartTimerConditionMeet()) {
      record->RemoveTimer();
    } else if (RemainingSeconds(*record) <= 0) {
      co_await GameTimerManager::CreateNewGameTimerKey(KEY, &row);
    }
  }
}

void GameTimerControllerBase::RefreshUIs() {
  const int maxCount = GetGameTimerData().MaxCount;
  const auto record = Record();
  if (timerText) timerText->SetText(record ? GameTimeUtlity::SecondToTimeSpanString(RemainingSeconds(*record)) : "");
  if (counterText)
    counterText->SetText(record || maxCount >= 1 ? fmt::format("{}/{}", record ? record->CountRemain : maxCount, maxCount) : "");
}

}  // namespace grimvale
