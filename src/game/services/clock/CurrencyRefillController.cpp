#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/services/clock/GameTimerControllerBase.h"

namespace grimvale {

/// Adds one stamina or magic find each period, for as long as the wallet is below its cap.
class CurrencyRefillController : public GameTimerControllerBase {
 public:
  static void Describe(Schema<CurrencyRefillController>& schema) {
    schema.Extends<GameTimerControllerBase>();
    schema.Field("currencyType", &CurrencyRefillController::currencyType);
  }

 private:
  void Start() override {
    GameTimerControllerBase::Start();
    Listen(CurrencySaveData::OnAmountChanged, &CurrencyRefillController::InvokeTimerCheck);
  }

  bool StartTimerConditionMeet() override {
    if (currencyType != CurrencyType::Stamina && currencyType != CurrencyType::MagicFind) return false;
    const int cap =
        currencyType == CurrencyType::Stamina ? CurrencySaveData::StaminaMaxAmount : CurrencySaveData::MagicFindMaxAmount;
    return CurrencySaveData::GetCurrencySave(currencyType)->amount < cap;
  }

  void DoTimeCompleteAction() override {
    if (StartTimerConditionMeet()) CurrencySaveData::GetCurrencySave(currencyType)->ChangeAmount(1);
  }

  /// Stamina or MagicFind; any other never refills.
  CurrencyType currencyType = CurrencyType::Gold;
};

REGISTER_CLASS(CurrencyRefillController);

}  // namespace grimvale
