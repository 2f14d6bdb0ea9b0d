/*
 * Shows an owned grid piece and carries out what the player does with it: sell, mark as favourite,
 * raise level or tier, enchant, or reset after a balance change. Bind first decides whether the
 * record still fits its table; if not, the actions are hidden and RefreshView does nothing.
 * Otherwise RefreshView rebuilds the lines and sets the buttons from the piece. A change of
 * currency refreshes only the costs and the enchant mark. Handlers that change the piece test and
 * pay first, then change the record, and finally refresh or close the view and raise an event.
 */
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Inventory.h"

#include "engine/core/Json.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/ItemType.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/crafting/TetrisEquipmentCard_DetailView_Enhant.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/text/StringExtension.h"
#include "game/interface/widgets/CoinBurstController.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

using View = TetrisEquipmentCard_DetailView_Inventory;

constexpr int kEnchantLayer = 8;

// A negative amount spends. The balance is not tested here, so callers must check the cost first,
// as LevelUp and TierUp do.
void Earn(CurrencyType type, int64_t amount) { CurrencySaveData::GetCurrencySave(type)->ChangeAmount(amount); }

std::string RedIfShort(int64_t shown, bool isShort) {
  return StringExtension::ColorChanged(std::to_string(shown), isShort ? StringExtension::Red : StringExtension::White);
}

}  // namespace

REGISTER_CLASS(TetrisEquipmentCard_DetailView_Inventory);

void View::Describe(Schema<View>& schema) {
  schema.Extends<TetrisEquipmentCard_DetailView_Base>();
  schema.Field("favouritedButton", &View::favouritedButton);
  schema.Field("unFavioritedButton", &View::unFavioritedButton);
  schema.Field("sellButton", &View::sellButton);
  schema.Field("levelUpButton", &View::levelUpButton);
  schema.Field("tierUpButton", &View::tierUpButton);
  schema.Field("craftButton", &View::craftButton);
  schema.Field("enchantNotification", &View::enchantNotification);
  schema.Field("levelText", &View::levelText);
  schema.Field("levelUpCostText", &View::levelUpCostText);
  schema.Field("levelUpPanel", &View::levelUpPanel);
  schema.Field("actionsPanel", &View::actionsPanel);
  schema.Field("EnchantViewPrefabPath", &View::EnchantViewPrefabPath);
}

void View::Enabled() {
  // The enchant view works on the same record, so its closing calls for a full rebuild of the
  // lines. A currency change leaves the lines alone.
  Listen(TetrisEquipmentCard_DetailView_Enhant::OnEnchantViewClosed, &View::RefreshView);
  Listen(CurrencySaveData::OnAmountChanged, &View::RefreshCosts);
}

void View::Start() {
  // The base call connects the close, reset and details buttons. The buttons below are used
  // without a test, so the layout must have all of them.
  TetrisEquipmentCard_DetailView_Base::Start();
  sellButton->onClick.Subscribe(this, &View::Sell);
  favouritedButton->onClick.Subscribe(this, [this] { return SetFavourite(true); });
  unFavioritedButton->onClick.Subscribe(this, [this] { return SetFavourite(false); });
  craftButton->onClick.Subscribe(this, &View::OpenEnchantView);
  tierUpButton->onClick.Subscribe(this, &View::TierUp);
  levelUpButton->onClick.Subscribe(this, &View::LevelUp);
}

void View::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  TetrisEquipmentCard_DetailView_Base::Bind(std::move(save), hero);
  const BalanceCheck check = equipmentSaveData->EquipmentBalancedUpdated(equipmentData);
  // Must be set before RefreshView, which reads this panel's state to decide whether it may run.
  // For a changed record the view therefore shows the reason and builds no lines.
  actionsPanel->SetActive(!check.changed);
  if (check.changed) ShowBalanceReason(check.reason);
  RefreshView();
}

void View::RefreshView() {
  // The panel's own active flag doubles as the sign that the record passed the balance check. The
  // test also covers calls from the details toggle and the enchant view's closing.
  if (!actionsPanel->IsActiveSelf()) return;
  const TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  TetrisEquipmentCard_DetailView_Base::RefreshView();
  SpawnPieceLines();
  sellButton->SetCost(CurrencyType::Gold, GameValue::GetSellEquipmentPrice(piece), false, true, true);
  // A favourite changes how the button looks here; the refusal itself is in Sell.
  sellButton->SetView(!piece.Favourited);
  tierUpButton->SetCost(CurrencyType::Enchant_TierUpEquipment, TetrisEquipmentData::GetTierUpCharmCost(&piece), true);
  tierUpButton->SetView(piece.CanTierUp());
  tierUpButton->Object().SetActive(piece.CanTierUp());
  favouritedButton->Object().SetActive(!piece.Favourited);
  unFavioritedButton->Object().SetActive(piece.Favourited);
  RefreshCosts();
  // Removes hammers still running, so an effect meant to be seen has to start after RefreshView.
  CleanupActiveHammerVFX();
}

void View::RefreshCosts() {
  const TetrisEquipmentSaveData* piece = tetrisEquipmentSaveData.get();
  // A currency event can arrive before a piece is bound, or for a piece whose row is gone, and
  // then there is nothing to update.
  if (!piece || !equipmentData) return;
  // The mark needs all four: the piece is not broken, is below its enchant limit, has some
  // materials, and has an action that can be performed now.
  enchantNotification->SetActive(!piece->Break && !piece->IsAtMaxOverEnchant() && piece->HasAnyEnchantMaterials() &&
                                 piece->HasPerformableEnchantAction());
  RefreshLevelUpPanel();
}

void View::RefreshLevelUpPanel() {
  const TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  const int64_t stones = CurrencySaveData::GetCurrencySave(CurrencyType::SmithingStone)->amount;
  const int64_t gold = CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->amount;
  const int stoneCost = piece.GetLevelUpSmithingStoneCost(), goldCost = piece.GetLevelUpGoldCost();
  levelText->SetText(fmt::format("Level: {}/{}", piece.level, piece.GetCurrentMaxLevel()));
  levelUpCostText->SetText(fmt::format("{}{}/{}   {}{}/{}", StringConst::SmithingStoneIcon, stones,
                                       RedIfShort(stoneCost, stones < stoneCost), StringConst::GoldIcon, goldCost,
                                       RedIfShort(gold, gold < goldCost)));
  // The button and panel depend on CanLevelUp alone. Whether the player can pay is asked in
  // LevelUp, when the button is pressed.
  levelUpButton->SetView(piece.CanLevelUp());
  levelUpButton->Object().SetActive(piece.CanLevelUp());
  levelUpPanel->SetActive(piece.CanLevelUp());
}

// A favourite is refused with a hint and nothing changes. Otherwise the price is credited while
// the record still exists, and only then is it removed and the view closed.
void View::Sell() {
  if (equipmentSaveData->Favourited) return HintViewManager::PlayMessage("ItemFavourited");
  Earn(CurrencyType::Gold, GameValue::GetSellEquipmentPrice(*tetrisEquipmentSaveData));
  SaveHandler::Instance()->Remove(tetrisEquipmentSaveData);
  OnItemSold.Raise();
  CloseView();
}

Task<> View::SetFavourite(bool favourite) {
  equipmentSaveData->Favourited = favourite;
  // The flag is already set in memory, and only this one field is written. The view may be
  // disabled by the time the save is done, so the lines are refreshed only if it is still active;
  // the event is raised either way.
  co_await SaveHandler::Instance()->AsyncSaveDirectlyToField(tetrisEquipmentSaveData, favourite, "Favourited");
  if (IsActiveAndEnabled()) RefreshView();
  OnSaveDataChanged.Raise();
}

void View::LevelUp() {
  TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  if (!piece.CanLevelUp() || !piece.HaveLevelUpCost(true)) return;
  // The costs are read from the piece, so both are paid before LevelUp changes it. Afterwards they
  // could be those of the next level.
  Earn(CurrencyType::Gold, -piece.GetLevelUpGoldCost());
  Earn(CurrencyType::SmithingStone, -piece.GetLevelUpSmithingStoneCost());
  piece.LevelUp();
  Improved();
}

void View::TierUp() {
  TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  if (!piece.CanTierUp() || !TetrisEquipmentData::HaveTierUpCost(&piece, true)) return;
  // The charm cost also comes from the piece, so it is taken before the tier rises.
  Earn(CurrencyType::Enchant_TierUpEquipment, -TetrisEquipmentData::GetTierUpCharmCost(&piece));
  piece.TierUp();
  Improved();
}

void View::Improved() {
  RefreshView();
  // Has to follow RefreshView, which ends by destroying the active hammers; the other way round
  // the new effect would vanish at once.
  PlayHammerVFX();
  OnSaveDataChanged.Raise();
}

void View::OpenEnchantView() {
  GameObject* view = UIController::PopupUI(EnchantViewPrefabPath, kEnchantLayer);
  // If no view opens, nothing happens. Otherwise it gets the shared record itself, so what it
  // changes is what this view shows after it closes.
  if (view) view->GetComponent<TetrisEquipmentCard_DetailView_Enhant>()->Bind(equipmentSaveData, heroID);
}

// A piece whose row is still available is replaced by a new one with the same id, tier and rarity.
// If the row exists but is no longer available, its selling price is paid in gold with a coin
// burst. With no row, only the closing steps run.
void View::BalanceResetEquipment() {
  TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  if (equipmentData && equipmentData->Available) {
    ItemSystem::GetNewEquipment(piece.id, piece.tier, piece.rarity, 1, true, true);
  } else if (equipmentData) {
    CoinBurstController::Instance->PlayCoinBurst(ItemType::Gold, Position(), 30, 300);
    Earn(CurrencyType::Gold, GameValue::GetSellEquipmentPrice(piece));
  }
  // Comes after both branches, since they read the id, tier, rarity and price from the old piece.
  piece.Salvage();
  OnSaveDataChanged.Raise();
  CloseView();
}

}  // namespace grimvale
