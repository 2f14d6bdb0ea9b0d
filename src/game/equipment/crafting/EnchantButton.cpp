/*
 * Carries one enchantment from the press to its result. Bind ties the button to its view; a press
 * then reaches InvokeEnchant, which asks CanEnchant, takes the payment and calls EnchantSuccess.
 * The last two are virtual: a derived enchantment adds its own conditions to CanEnchant, and
 * changes the piece in EnchantSuccess before it calls the base.
 */
#include "game/equipment/crafting/EnchantButton.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/crafting/TetrisEquipmentCard_DetailView_Enhant.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

REGISTER_CLASS(EnchantButton);

void EnchantButton::Describe(Schema<EnchantButton>& schema) {
  schema.Field("purchaseButton", &EnchantButton::purchaseButton);
  schema.Field("enchantCurrencyType", &EnchantButton::enchantCurrencyType);
  schema.Field("titleText", &EnchantButton::titleText);
  schema.Field("potentialNeedText", &EnchantButton::potentialNeedText);
  schema.Field("titleDisableColor", &EnchantButton::titleDisableColor);
  schema.Field("minPotentialCost", &EnchantButton::minPotentialCost);
  schema.Field("maxPotentialCost", &EnchantButton::maxPotentialCost);
}

// Returns the condition itself, so that calls can be chained with && and the chain stops at the
// first failure, before a later hint can play.
bool EnchantButton::Require(bool condition, bool playHint, const char* hint) {
  if (!condition && playHint) HintViewManager::PlayMessage(hint);
  return condition;
}

TetrisEquipmentSaveData& EnchantButton::Piece() const { return *enchantView->tetrisEquipmentSaveData; }

void EnchantButton::Enabled() { Listen(CurrencySaveData::OnAmountChanged, &EnchantButton::RefreshView); }

void EnchantButton::Bind(TetrisEquipmentCard_DetailView_Enhant& view) {
  enchantView = &view;
  purchaseButton->onClick.SubscribeOnce(this, &EnchantButton::InvokeEnchant);
  RefreshView();
}

void EnchantButton::RefreshView() {
  const bool possible = CanEnchant(false);
  purchaseButton->SetCost(enchantCurrencyType, 1, true, false);
  purchaseButton->SetView(possible);
  titleText->SetColor(possible ? kWhite : titleDisableColor);
  potentialNeedText->SetText(fmt::format("{}{}-{}", StringConst::EnchantPotentialIcon, minPotentialCost, maxPotentialCost));
}

bool EnchantButton::CanEnchant(bool playHint) {
  // The view is tested first, because a currency event can arrive before Bind and Piece()
  // dereferences the view.
  return enchantView && Require(!Piece().Break, playHint, "Item is broken.") &&
         Require(!Piece().IsAtMaxOverEnchant(), playHint, "This Item cannot enchant further.") &&
         CurrencySaveData::CanAfford(CurrencyType::Gold, enchantView->GetEnchantGoldCost(Piece()), playHint) &&
         CurrencySaveData::CanAfford(enchantCurrencyType, 1);
}

void EnchantButton::InvokeEnchant() {
  if (!CanEnchant(true)) return;
  // The charges come before EnchantSuccess, because the gold cost depends on the piece's rarity
  // and enchant count, and an enchantment may change the piece.
  CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(-enchantView->GetEnchantGoldCost(Piece()));
  CurrencySaveData::GetCurrencySave(enchantCurrencyType)->ChangeAmount(-1);
  EnchantSuccess();
}

void EnchantButton::EnchantSuccess() {
  enchantView->PlayHammerVFX();
  ConsumeEnchantPotential();
  enchantView->RefreshView();
}

void EnchantButton::ConsumeEnchantPotential() {
  const int cost = Rng().Range(minPotentialCost, maxPotentialCost);
  // Until the piece is over-enchanting, the roll is added to the potential used and the break roll
  // below is not reached.
  if (!Piece().IsOverEnchanting()) return Piece().AddEnchantPotential(cost);
  Piece().IncrementOverEnchant();
  // The roll is 0 to 999, so a chance of 50 would break the piece on 0 to 49, which is 5%.
  if (Rng().Range(0, 1000) >= TetrisEquipmentData::BreakChancePermille) return;
  Piece().MarkBroken();
  GetScene().Get<Audio>().Play("Shatter");
  HintViewManager::PlayMessage("The item has broken!");
}

}  // namespace grimvale
