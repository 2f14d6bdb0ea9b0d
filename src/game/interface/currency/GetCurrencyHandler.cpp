/*
 * Adds a configured amount to one wallet each time its GetCurrency operation runs, and can throw a
 * burst of icons when the currency is stamina.
 */
#include "game/interface/currency/GetCurrencyHandler.h"

#include "engine/scene/Schema.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/widgets/CoinBurstController.h"

namespace grimvale {

REGISTER_CLASS(GetCurrencyHandler);

void GetCurrencyHandler::Describe(Schema<GetCurrencyHandler>& schema) {
  schema.Field("currencyType", &GetCurrencyHandler::currencyType);
  schema.Field("amount", &GetCurrencyHandler::amount);
  schema.Field("LimitByCurrencyMax", &GetCurrencyHandler::LimitByCurrencyMax);
  schema.Field("showBurstEffect", &GetCurrencyHandler::showBurstEffect);
  schema.Operation("GetCurrency", &GetCurrencyHandler::GetCurrency);
}

void GetCurrencyHandler::GetCurrency() {
  // Relies on the order of CurrencyType: smithing stones and whatever is declared after them are
  // refused before a wallet is looked up.
  if (currencyType >= CurrencyType::SmithingStone) return;
  const auto wallet = CurrencySaveData::GetCurrencySave(currencyType);
  // The limit concerns magic find alone and looks at the balance before the payment, so a wallet
  // one below the maximum still goes on to ChangeAmount with the whole amount.
  if (currencyType == CurrencyType::MagicFind && LimitByCurrencyMax && wallet->amount >= CurrencySaveData::MagicFindMaxAmount)
    return;
  wallet->ChangeAmount(amount);
  if (currencyType == CurrencyType::Stamina && showBurstEffect)
    CoinBurstController::Instance->PlayCoinBurst(ItemType::Stamina, Position(), 15, 300);
}

}  // namespace grimvale
