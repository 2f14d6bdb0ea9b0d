/*
 * Shows one shop offer in the detail view and turns it into an owned piece when the player pays.
 * Binding goes through the base class first, which sets the data that the button and the refresh
 * then depend on. A purchase runs all its checks before it changes anything, so a refusal leaves
 * the offer, the bag and the gold as they were.
 */
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Shop.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

REGISTER_CLASS(TetrisEquipmentCard_DetailView_Shop);

void TetrisEquipmentCard_DetailView_Shop::Describe(Schema<TetrisEquipmentCard_DetailView_Shop>& schema) {
  schema.Extends<TetrisEquipmentCard_DetailView_Base>();
  schema.Field("buyButton", &TetrisEquipmentCard_DetailView_Shop::buyButton);
}

void TetrisEquipmentCard_DetailView_Shop::Start() {
  TetrisEquipmentCard_DetailView_Base::Start();
  buyButton->onClick.Subscribe(this, &TetrisEquipmentCard_DetailView_Shop::BuyItem);
}

void TetrisEquipmentCard_DetailView_Shop::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  TetrisEquipmentCard_DetailView_Base::Bind(std::move(save), hero);
  // Without equipment data there is nothing to price, so the button goes and RefreshView returns
  // at once.
  buyButton->Object().SetActive(equipmentData);
  RefreshView();
}

void TetrisEquipmentCard_DetailView_Shop::RefreshView() {
  if (!equipmentData) return;
  TetrisEquipmentCard_DetailView_Base::RefreshView();
  buyButton->SetCost(CurrencyType::Gold, GameValue::GetShopEquipmentPrice(*tetrisEquipmentSaveData).price);
  SpawnPieceLines();
}

void TetrisEquipmentCard_DetailView_Shop::BuyItem() {
  // The cast gives null for a save that is not a shop offer, and the purchase ends there.
  const auto offer = std::dynamic_pointer_cast<ShopEquipmentSaveData>(equipmentSaveData);
  if (!offer || InventoryControllerBase::TetrisInventoryIsFull()) return;
  const int price = GameValue::GetShopEquipmentPrice(*offer).price;
  if (!CurrencySaveData::CanAfford(CurrencyType::Gold, price, true)) return;

  const auto piece = std::make_shared<TetrisEquipmentSaveData>();
  piece->KEY = Rng().Guid();
  piece->id = offer->id;
  piece->level = offer->level;
  piece->rarity = offer->rarity;
  piece->tier = offer->tier;
  piece->isNew = true;
  piece->SavedAffixes = offer->SavedAffixes;
  // The local pointer keeps the offer alive past its removal, and its price and fields have been
  // read by now.
  SaveHandler::Instance()->Remove(offer);
  piece->SetToBag();
  CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(-price);
  OnBuyItemSuccess.Raise(piece->id);
  CloseView();
}

}  // namespace grimvale
