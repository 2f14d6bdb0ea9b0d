/*
 * Adds a lock and a gold price to a cell of the equipment grid. A cell is open if it lies in the
 * free rows or has a save record under its name, so the records are the only store of what was
 * bought. Pressing the lock leads through a confirmation to UnlockSlot, which writes the record,
 * redraws the cell and tells the listeners.
 */
#include "game/equipment/grid/TetrisSlot_Equipment.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/TetrisSlotSaveData.h"
#include "game/data/tables/ItemType.h"
#include "game/equipment/grid/InventoryTetrisGrid.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/CurrencyView.h"
#include "game/interface/currency/PurchaseConfirmationView.h"
#include "game/services/TemplateNames.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

// Rows count downwards into the negative, so 0, -1 and -2 are free and locks start at -3.
constexpr int kLastFreeRow = -2, kConfirmationLayer = 10;

}  // namespace

REGISTER_CLASS(TetrisSlot_Equipment);

void TetrisSlot_Equipment::Describe(Schema<TetrisSlot_Equipment>& schema) {
  schema.Extends<TetrisSlotBase>();
  schema.Field("lockerRoot", &TetrisSlot_Equipment::lockerRoot);
  schema.Field("costText", &TetrisSlot_Equipment::costText);
  schema.Field("lockButton", &TetrisSlot_Equipment::lockButton);
  schema.Field("OnSlotUnlock", &TetrisSlot_Equipment::OnSlotUnlock);
  schema.Field("tetrisSlotItemCard", &TetrisSlot_Equipment::tetrisSlotItemCard);
}

// The price depends on how many cells were bought, not on which one: the first costs 1000, the
// eleventh 15000. Once all 15 prices are used it is 0.
int TetrisSlot_Equipment::GetUnlockCost() {
  const size_t bought = SaveHandler::Instance()->GetAll<TetrisSlotSaveData>().size();
  return bought < InventoryTetrisGrid::UnlockPrice.size() ? InventoryTetrisGrid::UnlockPrice[bought] : 0;
}

void TetrisSlot_Equipment::Enabled() { Listen(CurrencySaveData::OnAmountChanged, &TetrisSlot_Equipment::SetUnlockCost); }

void TetrisSlot_Equipment::Start() { lockButton->onClick.Subscribe(this, &TetrisSlot_Equipment::LockButtonPressed); }

void TetrisSlot_Equipment::Init(int position) {
  // Goes first because it names the object, and RefreshLockView looks the record up by that name.
  TetrisSlotBase::Init(position);
  RefreshLockView();
}

void TetrisSlot_Equipment::Refresh(int heroID) {
  TetrisSlotBase::Refresh(heroID);
  SetUnlockCost();
}

void TetrisSlot_Equipment::RefreshLockView() {
  lockerRoot->SetActive(y < kLastFreeRow && !SaveHandler::Instance()->GetWithKey<TetrisSlotSaveData>(Object().name));
  SetUnlockCost();
}

void TetrisSlot_Equipment::SetUnlockCost() {
  costText->SetText(CurrencyView::GetCurrencyAmountString(CurrencyType::Gold, GetUnlockCost(), true, true));
}

// For a display without purchases. Nothing in this class turns the button or the price back on.
void TetrisSlot_Equipment::SetToOnlyShowLockIcon() {
  lockButton->SetInteractable(false);
  costText->Object().SetActive(false);
}

void TetrisSlot_Equipment::LockButtonPressed() {
  const int cost = GetUnlockCost();
  if (!CurrencySaveData::CanAfford(CurrencyType::Gold, cost, true)) return;
  GameObject* view = UIController::PopupUI(named::PurchaseConfirmationView, kConfirmationLayer);
  if (!view) return;
  // Runs only when the confirmation view calls it, so the press itself unlocks nothing.
  const auto unlock = [self = Ref(this)] { self->UnlockSlot(); };
  view->GetComponent<PurchaseConfirmationView>()->SetView(ItemType::TetrisSlot, cost, CurrencyType::Gold, unlock,
                                                          tetrisSlotItemCard);
}

// Takes no gold itself; the cost was handed to the confirmation view along with this callback.
void TetrisSlot_Equipment::UnlockSlot() {
  const auto record = std::make_shared<TetrisSlotSaveData>();
  // Must equal the name that RefreshLockView searches for, such as "(2_-3)". Renaming cells would
  // lock the bought ones again.
  record->KEY = Object().name;
  record->x = x;
  record->y = y;
  // Stored before the refresh, which needs the record to hide the lock and to count up to the next
  // price.
  SaveHandler::Instance()->Set(record);
  RefreshLockView();
  // Raised last, so that listeners find the cell already open.
  OnSlotUnlock.Raise();
  OnSlotUnlocked.Raise();
}

}  // namespace grimvale
