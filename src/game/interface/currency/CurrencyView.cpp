/*
 * Writes a wallet's balance into a label, once on enabling and again whenever a currency amount
 * changes. The text is built in order from the prefix, an optional icon tag, the number and, for
 * two currencies, a maximum.
 */
#include "game/interface/currency/CurrencyView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(CurrencyView);

void CurrencyView::Describe(Schema<CurrencyView>& schema) {
  schema.Field("currencyType", &CurrencyView::currencyType);
  schema.Field("amountText", &CurrencyView::amountText);
  schema.Field("hideStringIcon", &CurrencyView::hideStringIcon);
  schema.Field("abbreviate", &CurrencyView::abbreviate);
  schema.Field("suffix", &CurrencyView::suffix);
  schema.Operation("RefreshView", &CurrencyView::RefreshView);
}

void CurrencyView::Enabled() {
  Listen(CurrencySaveData::OnAmountChanged, &CurrencyView::RefreshView);
  // The balance may have changed while the label was disabled and not listening, so it is read
  // afresh.
  RefreshView();
}

std::string CurrencyView::GetCurrencyAmountString(CurrencyType type, int64_t amount, bool abbreviate, bool includeIcon) {
  using enum CurrencyType;
  // The comparison relies on the order of CurrencyType: a value declared after MagicFind gets no
  // icon here. The dungeon key's sprite is named "Key"; the others use their enum name.
  const bool hasIcon = type <= MagicFind && type != SilverKey && type != MagicKey;
  const std::string icon = includeIcon && hasIcon ? StringExtension::SpriteTag(type == DungeonKey ? "Key" : EnumName(type)) : "";
  const std::string number = std::to_string(amount);
  return icon + (abbreviate ? StringExtension::Abbreviate(number) : number);
}

void CurrencyView::RefreshView() {
  const int64_t amount = CurrencySaveData::GetCurrencySave(currencyType)->amount;
  std::string text = suffix + GetCurrencyAmountString(currencyType, amount, abbreviate, !hideStringIcon);
  // The maximum is written in full even when the amount is abbreviated. A label without icon or
  // prefix reads as the balance, a slash and the maximum.
  if (currencyType == CurrencyType::Stamina) text += fmt::format("/{}", CurrencySaveData::StaminaMaxAmount);
  if (currencyType == CurrencyType::MagicFind) text += fmt::format("/{}", CurrencySaveData::MagicFindMaxAmount);
  amountText->SetText(text);
}

}  // namespace grimvale
