/*
 * Sells the sellable part of the bag for gold once the button has been held long enough.
 * PointerDown starts a hold, Update fills the bar frame by frame and sells when it is full, and
 * PointerUp or disabling ends the hold through StopHolding. SellablePieces is the one filter
 * behind the button's colours, the check at the press and the sale itself, so they agree on what
 * counts.
 */
#include "game/equipment/inventory/InventorySellAll.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Inventory.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

constexpr float kHoldSeconds = 3;

// A piece stays in the list if it lies in the bag, is not a favourite and has a data row. Pieces
// without a row are left in the save, unsold.
std::vector<std::shared_ptr<TetrisEquipmentSaveData>> SellablePieces() {
  auto pieces = SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>();
  std::erase_if(pieces, [](const auto& piece) {
    return piece->equipmentPosition != EquipmentPosition::Bag || piece->Favourited || !piece->GetData();
  });
  return pieces;
}

}  // namespace

REGISTER_CLASS(InventorySellAll);

void InventorySellAll::Describe(Schema<InventorySellAll>& schema) {
  schema.Field("sellAllFillBase", &InventorySellAll::sellAllFillBase);
  schema.Field("sellAllFillBar", &InventorySellAll::sellAllFillBar);
  schema.Field("buttonImage", &InventorySellAll::buttonImage);
  schema.Field("buttonNotPressedColor", &InventorySellAll::buttonNotPressedColor);
  schema.Field("buttonPressedColor", &InventorySellAll::buttonPressedColor);
  schema.Field("sellText", &InventorySellAll::sellText);
  schema.Field("sellNotavaiaibleColor", &InventorySellAll::sellNotavaiaibleColor);
}

bool InventorySellAll::HaveItemsToSell() { return !SellablePieces().empty(); }

void InventorySellAll::Enabled() {
  for (Event<>* change :
       {&InventoryController_Tetris::OnEquipmentCollectionChanged, &ItemSystem::OnEquipmentCollectionChanged,
        &TetrisEquipmentCard_DetailView_Inventory::OnSaveDataChanged, &TetrisEquipmentCard_DetailView_Inventory::OnItemSold}) {
    Listen(*change, &InventorySellAll::RefreshView);
  }
  RefreshView();
}

void InventorySellAll::RefreshView() {
  const bool any = HaveItemsToSell();
  buttonImage->SetColor(any ? buttonNotPressedColor : buttonPressedColor);
  sellText->SetColor(any ? kWhite : sellNotavaiaibleColor);
}

void InventorySellAll::PointerDown(const PointerEvent& event) {
  buttonImage->SetColor(buttonPressedColor);
  // The hold starts only past this check, so with nothing to sell Update stays idle and PointerUp
  // has just the colours to restore.
  if (!HaveItemsToSell()) return HintViewManager::PlayMessage("NoItemsInInventory");
  isPressedDown = true;
  ResetSellAll();
  sellAllFillBase->SetActive(true);
}

void InventorySellAll::Update() {
  if (!isPressedDown) return;
  // Unscaled time lets the bar fill while the game's time scale is 0. A frame of 0.03 s adds 0.01,
  // so about 100 such frames make a sale.
  sellAllFill += GetTime().unscaledDelta / kHoldSeconds;
  sellAllFillBar->SetFillAmount(sellAllFill);
  if (sellAllFill < 1) return;
  SellAllItems();
  ResetSellAll();
}

void InventorySellAll::PointerUp(const PointerEvent& event) {
  StopHolding();
  RefreshView();
}

void InventorySellAll::StopHolding() {
  // Disabled calls this whether or not a hold is running, so without one it leaves at once.
  if (!std::exchange(isPressedDown, false)) return;
  ResetSellAll();
  sellAllFillBase->SetActive(false);
}

void InventorySellAll::ResetSellAll() {
  sellAllFill = 0;
  sellAllFillBar->SetFillAmount(0);
}

void InventorySellAll::SellAllItems() {
  sellAllFillBase->SetActive(false);
  const auto pieces = SellablePieces();
  // The press goes on after a sale, so a longer hold can come here again with nothing left.
  // OnSellAll is then not raised.
  if (pieces.empty()) return;
  for (const auto& piece : pieces) {
    CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(GameValue::GetSellEquipmentPrice(*piece));
    SaveHandler::Instance()->Remove(piece);
  }
  OnSellAll.Raise();
  RefreshView();
}

}  // namespace grimvale
