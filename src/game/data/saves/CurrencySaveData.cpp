/*
 * Keeps the balance rules of the wallets, which are looked up by the enum name of their currency.
 * A payment first checks the balance and then goes through ChangeAmount, which adds, clamps,
 * stores and raises OnAmountChanged; for shards it ends after the addition.
 */
#include "game/data/saves/CurrencySaveData.h"

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/Icons.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

void CurrencySaveData::Describe(Schema<CurrencySaveData>& schema) { schema.Field("amount", &CurrencySaveData::amount); }

std::shared_ptr<CurrencySaveData> CurrencySaveData::GetCurrencySave(CurrencyType type) {
  const std::string key = EnumName(type);
  if (auto stored = SaveHandler::Instance()->GetWithKey<CurrencySaveData>(key)) return stored;
  // This wallet is not put in the store here, so two calls before its first change give two
  // separate objects.
  auto wallet = std::make_shared<CurrencySaveData>();
  wallet->KEY = key;
  if (type == CurrencyType::Stamina) wallet->amount = StaminaMaxAmount;
  if (type == CurrencyType::MagicFind) wallet->amount = MagicFindMaxAmount;
  return wallet;
}

bool CurrencySaveData::CanAfford(CurrencyType type, int64_t cost, bool playHint) {
  if (GetCurrencySave(type)->amount >= cost) return true;
  if (playHint) HintViewManager::PlayNotEnoughCurrency(type);
  return false;
}

bool CurrencySaveData::TryPay(CurrencyType type, int64_t cost) {
  if (!CanAfford(type, cost, true)) return false;
  // The wallet is looked up again: an untouched Stamina wallet shows 25 both times, so paying 5
  // stores 20.
  GetCurrencySave(type)->ChangeAmount(-cost);
  return true;
}

void CurrencySaveData::Settle() { HoldWithin(amount, int64_t{0}, std::numeric_limits<int64_t>::max(), "amount"); }

void CurrencySaveData::ChangeAmount(int64_t change) {
  amount = AddSaturated(amount, change);
  if (KEY == "Shard") return;
  // Clamping comes before storing: a change of -30 to a balance of 25 stores 0.
  amount = std::max<int64_t>(amount, 0);
  Store();
  OnAmountChanged.Raise();
}

void CurrencySaveData::SetToZero() {
  amount = 0;
  Store();
  OnAmountChanged.Raise();
}

CurrencyType CurrencySaveData::GetCurrencyType() const { return RequiredEnumCell<CurrencyType>(KEY); }

const Sprite* CurrencySaveData::GetSpriteIcon() const { return LoadIcon("CurrencyIcons/", KEY); }

}  // namespace grimvale
