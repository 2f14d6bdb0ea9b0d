/*
 * Keeps the shop's stock of equipment and lays it out as cards on a grid. On each enabling, Open
 * decides whether the saved offers stand or are thrown away and made anew. Generation runs batch
 * by batch, reserves grid cells in memory and gathers save tasks, which RefreshShopAsync awaits
 * together. RefreshView then builds the cards from the saved offers alone, and runs again after a
 * purchase or a change of currency.
 */
#include "game/equipment/shop/TetrisShopView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Shop.h"
#include "game/equipment/grid/InventoryTetrisGrid.h"
#include "game/equipment/grid/TetrisSlotBase.h"
#include "game/interface/UIController.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/clock/GameTimerData.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

constexpr int kMagical = 1, kRare = 2, kLegendary = 3;
constexpr int kDetailLayer = 8;
/// A batch that finds no room gives up after so many draws.
constexpr int kMaxFailedDraws = 100;

/// Nothing when no row is eligible.
const TetrisEquipmentData* DrawRow(int rarity) {
  try {
    // Rare and magical batches draw from the same pool. What sets them apart is the rarity that
    // CreateShopEquipment writes.
    return FindRow<TetrisEquipmentData>(rarity == kLegendary ? ItemSystem::GetRandomLegendaryID()
                                                             : ItemSystem::GetNonLegendaryEquipmentID());
  } catch (const std::logic_error& error) {
    LogInfo("The shop skips rarity {}: {}", rarity, error.what());
    return nullptr;
  }
}

int RollTier() {
  // The later stage is tested first. A player who has reached neither stage gets tier 0 without a
  // roll.
  if (LevelSaveData::HasReachedActAndTier(1, 1)) return GameValue::GetTetrisEquipmentTierViaDrop(1, 0);
  return LevelSaveData::HasReachedActAndTier(0, 3) ? GameValue::GetTetrisEquipmentTierViaDrop(0, 3) : 0;
}

Task<> CreateShopEquipment(const TetrisEquipmentData& row, CooridnateData anchor, int rarity) {
  const auto offer = std::make_shared<ShopEquipmentSaveData>();
  offer->KEY = Rng().Guid();
  offer->id = row.ID;
  offer->cooridnateData = anchor;
  // A unique piece counts as legendary, whichever batch drew it.
  offer->rarity = row.IsUnique ? kLegendary : rarity;
  offer->tier = RollTier();
  offer->equipmentPosition = EquipmentPosition::Shop;
  offer->SetNewEquipmentAffixes();
  co_await SaveHandler::Instance()->AsyncSet(offer);
}

}  // namespace

REGISTER_CLASS(TetrisShopView);

void TetrisShopView::Describe(Schema<TetrisShopView>& schema) {
  schema.Field("tetrisGrid", &TetrisShopView::tetrisGrid);
  schema.Field("closeButton", &TetrisShopView::closeButton);
  schema.Field("timerText", &TetrisShopView::timerText);
  schema.Operation("RefreshShopHandler", &TetrisShopView::RefreshShopHandler);
}

void TetrisShopView::Start() {
  closeButton->onClick.Subscribe(this, [] { UIController::PressBack(); });
}

void TetrisShopView::Enabled() {
  // The grid is set up first, as Open may lay out cards on it.
  tetrisGrid->Init();
  Listen(GameTimerManager::Instance->OnTicked, &TetrisShopView::SetTimerView);
  Listen(TetrisEquipmentCard_DetailView_Shop::OnBuyItemSuccess, [this](int) { RefreshView(); });
  Listen(CurrencySaveData::OnAmountChanged, &TetrisShopView::RefreshView);
  SetTimerView();
  Open();
}

Task<> TetrisShopView::Open() {
  const bool isSoldOut = SaveHandler::Instance()->GetAll<ShopEquipmentSaveData>().empty();
  const auto timer = GameTimerSaveData::Find(TETRISSHOPSAVEKEY);
  // Without a timer record this is false: the stock is then made only if it is empty, and the
  // record is created at the end.
  const bool isNewDay = timer && GameTimerManager::Instance->DayHasPassed(timer->SavedTime);
  if (isNewDay) {
    const int64_t now = co_await GameTimerManager::GetServerTimestamp();
    // Closed meanwhile, it leaves the day's stock to the next visit.
    if (!IsActiveAndEnabled()) co_return;
    timer->SetTime(now);
  }
  // An empty stock is filled again on the same day too, without touching the saved time.
  if (isSoldOut || isNewDay) {
    co_await RefreshShopAsync();
  } else {
    RefreshView();
  }
  if (!timer) co_await GameTimerManager::CreateNewGameTimerKey(TETRISSHOPSAVEKEY, FindRow<GameTimerData>(TETRISSHOPSAVEKEY));
}

void TetrisShopView::SetTimerView() {
  timerText->SetText(GameTimeUtlity::SecondToTimeSpanString(GameTimerManager::SecondsToNextDay()));
}

Task<> TetrisShopView::RefreshShopAsync() {
  UIController::ShowGeneralBlackScreen(true);
  SaveHandler::Instance()->RemoveAll<ShopEquipmentSaveData>();
  try {
    GenerateNewSaveItems();
    // Takes the tasks out of the member, so that the next refresh does not await them again, even
    // if a save fails.
    co_await WhenAll(std::exchange(_pendingSaveTasks, {}));
  } catch (const std::exception& error) {
    LogError("Error while saving new shop equipment: {}", error.what());
  }
  UIController::ShowGeneralBlackScreen(false);
  // The view may have been disabled during the saves, and Disabled has then already cleared the
  // cards.
  if (IsActiveAndEnabled()) RefreshView();
}

void TetrisShopView::GenerateNewSaveItems() {
  _reservedSlots.clear();
  // Each batch searches from its own first cell to the end of the grid and must fit round what
  // came before, so the legendary piece has first choice. At most 1 + 3 + 4 = 8 offers result.
  TrySpawnEquipments(1, kLegendary, 0);
  TrySpawnEquipments(3, kRare, 24);
  TrySpawnEquipments(4, kMagical, 48);
}

void TetrisShopView::TrySpawnEquipments(int count, int rarity, int firstCell) {
  const auto& cells = tetrisGrid->GetSlots();
  // Failures add up over the whole batch and a success does not reset them, so a crowded grid can
  // end it short: with 2 of 3 placed, 100 draws without room leave it at 2.
  for (int failedDraws = 0; count > 0 && failedDraws < kMaxFailedDraws;) {
    const TetrisEquipmentData* row = DrawRow(rarity);
    if (!row) return;
    int cell = firstCell;
    while (cell < std::ssize(cells) && !SpawnEquipment(*row, *cells[cell], rarity)) cell++;
    if (cell < std::ssize(cells)) {
      count--;
    } else {
      failedDraws++;
    }
  }
}

bool TetrisShopView::SpawnEquipment(const TetrisEquipmentData& row, const TetrisSlotBase& anchor, int rarity) {
  const auto& shape = row.GetCoordinateDatas();
  const InventoryTetrisGrid::Slots covered = tetrisGrid->GetRelativeSlots(&anchor, shape);
  const auto isReserved = [&](const TetrisSlotBase* slot) { return _reservedSlots.contains(slot); };
  // Fewer slots than the shape has cells means that it leaves the grid: a shape of 4 that gets 3
  // slots is refused.
  if (covered.size() < shape.size() || std::ranges::any_of(covered, isReserved)) return false;
  _pendingSaveTasks.push_back(CreateShopEquipment(row, {anchor.x, anchor.y}, rarity));
  // Reserved at once, since the cards are laid on the grid only later, in RefreshView.
  _reservedSlots.insert(covered.begin(), covered.end());
  return true;
}

void TetrisShopView::RefreshView() {
  ClearClonedCards();
  // Nobody wears an offer, so its requirements are those of the hero who would.
  const int hero = PlayerSaveData::GetPlayerSaveData()->SelectedHero;
  for (const auto& offer : SaveHandler::Instance()->GetAll<ShopEquipmentSaveData>()) {
    TetrisInventoryCard_Grid* card =
        offer->cooridnateData ? tetrisGrid->CreateItemCardAt(offer, *offer->cooridnateData, hero) : nullptr;
    // An offer without a place, or one that the grid gives no card for, stays in the save but is
    // not shown.
    if (!card) continue;
    card->InvCard_OnClick.Subscribe(this, &TetrisShopView::ShowDetailView);
    card->SetGoldCost();
    spawnedTetrisCards.emplace_back(&card->Object());
  }
}

void TetrisShopView::ClearClonedCards() {
  tetrisGrid->ClearSlots();
  for (GameObject* card : std::exchange(spawnedTetrisCards, {})) {
    if (card) card->Destroy();
  }
}

void TetrisShopView::ShowDetailView(TetrisEquipmentCardBase& card) {
  GameObject* view = UIController::PopupUI(TetrisEquipmentDetailView, kDetailLayer);
  // Without a view from PopupUI there is nothing to bind, and the click ends here.
  if (view) view->GetComponent<TetrisEquipmentCard_DetailView_Shop>()->Bind(card.equipmentSaveData, card.heroID);
}

}  // namespace grimvale
