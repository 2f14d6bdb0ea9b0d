/*
 * Builds a price text from a cost and the wallet's current balance, and passes clicks on the
 * object's Button on to its own onClick event. The price and the gradient are set separately, by
 * SetCost and SetView, and neither follows the wallet: after the balance changes, the caller must
 * set them again.
 */
#include "game/interface/currency/PurchaseButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/canvas/UIGradient.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(PurchaseButton);

void PurchaseButton::Describe(Schema<PurchaseButton>& schema) {
  schema.Field("uiGradient", &PurchaseButton::uiGradient);
  schema.Field("avaialbeColor", &PurchaseButton::avaialbeColor);
  schema.Field("unAvaialbeColor", &PurchaseButton::unAvaialbeColor);
  schema.Field("costText", &PurchaseButton::costText);
  schema.Field("onClick", &PurchaseButton::onClick);
}

void PurchaseButton::Start() {
  Ref<Button>(GetComponent<Button>())->onClick.Subscribe(this, [this] { onClick.Raise(); });
}

std::string PurchaseButton::GetCostString(CurrencyType type, int64_t cost, bool showCost, bool showCurrencyIcon,
                                          bool ignoreColorChange) {
  using enum CurrencyType;
  // These three currencies get a price without an icon, even when one is asked for. The magic
  // key's sprite goes by another name than its enum value.
  const bool hasIcon = type != Stamina && type != MagicFind && type != SmithingStone;
  std::string text =
      showCurrencyIcon && hasIcon ? StringExtension::SpriteTag(type == MagicKey ? "PurpleKey" : EnumName(type)) : "";
  const int64_t balance = CurrencySaveData::GetCurrencySave(type)->amount;
  if (showCost) text += fmt::format("{}/", balance);
  const std::string price = std::to_string(cost);
  // A balance equal to the cost is enough. With a balance of 50, a cost of 80 and showCost, the
  // text is "50/" and then 80 in red; the balance itself is never coloured.
  return text + (balance >= cost || ignoreColorChange ? price : StringExtension::ColorChanged(price, StringExtension::Red));
}

void PurchaseButton::SetCost(CurrencyType type, int64_t cost, bool showCost, bool showCurrencyIcon, bool ignoreColorChange) {
  costText->SetText(GetCostString(type, cost, showCost, showCurrencyIcon, ignoreColorChange));
}

void PurchaseButton::SetView(bool available) {
  // Without a gradient the call returns here, and leaves the object's active state as it was.
  if (!uiGradient) return;
  uiGradient->SetGradient(available ? avaialbeColor : unAvaialbeColor);
  Object().SetActive(true);
}

}  // namespace grimvale
