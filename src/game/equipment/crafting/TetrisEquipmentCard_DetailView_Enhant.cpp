/*
 * Shows a piece with its enchant buttons and redraws the whole view after each change. Bind
 * gathers the buttons and hands itself to them; they change the piece and then call RefreshView
 * here, as does a change of currency. The prices come from functions of the piece's state, which
 * serve both the labels and the charges, so the two agree. A broken piece swaps the buttons for
 * the recovery panel.
 */
#include "game/equipment/crafting/TetrisEquipmentCard_DetailView_Enhant.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/cards/Show.h"
#include "game/equipment/cards/TetrisEquipmentCard_Inventory.h"
#include "game/equipment/crafting/EnchantButton.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {
namespace {

using View = TetrisEquipmentCard_DetailView_Enhant;

// Ten gems for each over-enchantment, so a piece with three of them costs 30 to mend.
int RecoveryGems(const TetrisEquipmentSaveData& piece) { return 10 * piece.OverEnchantCount; }

}  // namespace

REGISTER_CLASS(TetrisEquipmentCard_DetailView_Enhant);

void View::Describe(Schema<View>& schema) {
  schema.Extends<TetrisEquipmentCard_DetailView_Base>();
  schema.Field("recoverItemButton", &View::recoverItemButton);
  schema.Field("tetrisCard", &View::tetrisCard);
  schema.Field("enchantButtonContainer", &View::enchantButtonContainer);
  schema.Field("enchantPotentialText", &View::enchantPotentialText);
  schema.Field("overEnchantText", &View::overEnchantText);
  schema.Field("enchantGoldCostText", &View::enchantGoldCostText);
  schema.Field("enchantPotentialBar", &View::enchantPotentialBar);
  schema.Field("enchantButtonsPanel", &View::enchantButtonsPanel);
  schema.Field("overEnchantPanel", &View::overEnchantPanel);
  schema.Field("overEnchantWarning", &View::overEnchantWarning);
  schema.Field("brokenItemPanel", &View::brokenItemPanel);
  schema.Field("goldCostPanel", &View::goldCostPanel);
}

// The price grows with each enchantment: a piece of rarity 1 that has had two pays 3 * 100 = 300.
// Over-enchanting costs no gold.
int View::GetEnchantGoldCost(const TetrisEquipmentSaveData& piece) {
  constexpr std::array kByRarity{50, 100, 500, 1000, 5000};
  if (piece.IsOverEnchanting()) return 0;
  // As a size_t, a negative rarity becomes a huge number, so it takes the 10000 rate like one past
  // the table and does not index before it.
  const size_t rarity = piece.rarity;
  return (piece.EnchantCount + 1) * (rarity < kByRarity.size() ? kByRarity[rarity] : 10000);
}

void View::Enabled() { Listen(CurrencySaveData::OnAmountChanged, &View::RefreshView); }

void View::Disabled() {
  TetrisEquipmentCard_DetailView_Base::Disabled();
  OnEnchantViewClosed.Raise();
}

void View::Start() {
  TetrisEquipmentCard_DetailView_Base::Start();
  recoverItemButton->onClick.Subscribe(this, &View::RecoverBrokenItem);
}

void View::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  TetrisEquipmentCard_DetailView_Base::Bind(std::move(save), hero);
  showAffixTextDetails = true;
  // Cleared first, so that binding another piece does not list the buttons twice. Each button
  // reads the piece as soon as it is bound, which is why the base Bind has to come earlier.
  enchantButtons.clear();
  for (GameObject* child : enchantButtonContainer->Children()) {
    if (EnchantButton* button = child->GetComponent<EnchantButton>()) enchantButtons.emplace_back(button)->Bind(*this);
  }
  RefreshView();
}

void View::RefreshView() {
  // A currency event can arrive while no piece is bound.
  if (!equipmentData) return;
  const TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  TetrisEquipmentCard_DetailView_Base::RefreshView();
  tetrisCard->Bind(equipmentSaveData, heroID);
  for (EnchantButton* button : enchantButtons) button->RefreshView();
  SpawnPieceLines();
  SetFillBar();
  // The icon is put in front of the text already there, so this has to follow the writing of the
  // lines. A second pass over the same text would add a second icon.
  for (const auto& [affix, line] : affixSaveTextPairs) {
    if (affix->isLocked) line->SetText(StringConst::AffixLockIcon + line->GetText());
  }
  enchantButtonsPanel->SetActive(!piece.Break);
  brokenItemPanel->SetActive(piece.Break);
  recoverItemButton->SetCost(CurrencyType::Gem, RecoveryGems(piece));
  goldCostPanel->SetActive(!piece.IsOverEnchanting());
  enchantGoldCostText->SetText("Enchant Cost: " +
                               PurchaseButton::GetCostString(CurrencyType::Gold, GetEnchantGoldCost(piece), true));
}

void View::SetFillBar() {
  const TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  const int cap = TetrisEquipmentData::GetMaxEnchantPotentialForRarity(piece.rarity), remaining = cap - piece.EnchantPotential;
  // EnchantPotential counts what has been used. With a cap of 1000, 850 used leaves 150 and a bar
  // of 0.15, while 1050 used leaves -50 and counts as spent. Exactly 0 left is not yet spent.
  const bool spent = piece.Break || remaining < 0;
  Show(overEnchantPanel, spent);
  Show(overEnchantWarning, spent);
  enchantPotentialBar->SetColor(spent ? Color{1, 0, 0} : kWhite);
  if (spent) {
    enchantPotentialText->SetText(piece.Break ? "Broken" : "");
    overEnchantText->SetText(fmt::format("Over Enchant (x{}/{})", piece.OverEnchantCount, piece.MaxOverEnchantCount));
    // The bar now counts over-enchantments, so 2 of 10 fill 0.2. The floor of 0.01 keeps a sliver
    // of red in view at a count of 0.
    enchantPotentialBar->SetFillAmount(std::max(0.01f, static_cast<float>(piece.OverEnchantCount) / piece.MaxOverEnchantCount));
  } else {
    enchantPotentialText->SetText(fmt::format("{}{}/{}", StringConst::EnchantPotentialIcon, remaining, cap));
    enchantPotentialBar->SetFillAmount(static_cast<float>(remaining) / static_cast<float>(cap));
  }
}

// The lookup goes by address, so the affix must be the piece's own object. An equal copy would not
// be found.
Text* View::GetAffixText(const AffixSave& affix) const {
  const auto found = affixSaveTextPairs.find(&affix);
  return found == affixSaveTextPairs.end() ? nullptr : found->second.Get();
}

void View::PunchText(const AffixSave& affix) {
  Text* line = GetAffixText(affix);
  if (!line) return;
  // Turns the line white at once and keeps its former colour, to which the tween fades back while
  // the scale punches.
  const Color color = std::exchange(line->color, kWhite);
  TweenPunchScale(line->Object(), {0.15f, 0.15f, 0}, 0.25f).With(TweenColor(*line, color, 0.25f)).Unscaled().Play();
}

void View::RecoverBrokenItem() {
  TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  if (!piece.Break) return HintViewManager::PlayMessage("Item is not broken.");
  if (!CurrencySaveData::CanAfford(CurrencyType::Gem, RecoveryGems(piece), true)) return;
  // Paid before RecoverItem, so that the price comes from the same over-enchant count as the check
  // above.
  CurrencySaveData::GetCurrencySave(CurrencyType::Gem)->ChangeAmount(-RecoveryGems(piece));
  PlayHammerVFX();
  piece.RecoverItem();
  RefreshView();
}

}  // namespace grimvale
