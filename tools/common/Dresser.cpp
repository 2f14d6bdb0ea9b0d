/*
 * Equips the played hero by tapping and dragging through the bag screen, reading the game's own
 * objects only to decide where to press. Dress leads: it opens the bag, turns it to the played
 * hero, optionally buys cells, takes everything off, and then lets WearBest place one piece a call
 * until nothing more fits. What is left in the bag is sold, and the screen is closed. Each gesture
 * is followed by a wait, since the next step reads what the screen shows by then.
 */
#include "common/Dresser.h"

#include "engine/ui/input/Input.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/HeroData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/TetrisEquipmentCardBase.h"
#include "game/equipment/grid/InventoryTetrisGrid.h"
#include "game/equipment/grid/TetrisSlot_Equipment.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

constexpr float kSellHoldSeconds = 3.2f;

/// A rough measure, in which weapons count double.
float Worth(const TetrisEquipmentSaveData& piece) {
  // A Damage piece of tier 1 and rarity 2 scores 2 * 2 * 1.6 = 6.4; any other kind with the same
  // numbers scores 3.2.
  const TetrisEquipmentData& row = *piece.GetData();
  const float kind = row.GetEquipmentValueType() == EquipmentValueType::Damage ? 2.f : 1.f;
  return kind * static_cast<float>(1 + piece.tier) * (1.f + 0.3f * static_cast<float>(piece.rarity));
}

// Takes the first anchor in slot order at which the shape fits, and null when there is none. A
// cell list shorter than the shape counts as no fit, however free its cells are.
const TetrisSlotBase* FindRoom(const InventoryTetrisGrid& grid, const InventoryTetrisGrid::Shape& shape) {
  for (const TetrisSlotBase* anchor : grid.GetSlots()) {
    const auto cells = grid.GetRelativeSlots(anchor, shape);
    const auto isFree = [](const TetrisSlotBase* cell) { return cell->IsEmpty() && !cell->IsLocked(); };
    if (cells.size() == shape.size() && std::ranges::all_of(cells, isFree)) return anchor;
  }
  return nullptr;
}

void BuyCells(Driver& driver, const InventoryTetrisGrid& grid) {
  for (const TetrisSlotBase* cell : grid.GetSlots()) {
    if (!cell->IsLocked()) continue;
    // Asked again before each purchase, because the one before has spent gold.
    if (!CurrencySaveData::CanAfford(CurrencyType::Gold, TetrisSlot_Equipment::GetUnlockCost())) return;
    driver.Tap(driver.PressPoint(cell->Object().name + "/Lock"));
    driver.Wait(0.3f);
    driver.Tap(driver.PressPoint("Buy"));
    driver.Wait(0.3f);
  }
}

/// False when no card in view can be worn.
bool WearBest(Driver& driver, const InventoryTetrisGrid& grid) {
  std::optional<Vec2> from;
  std::string cell;
  float best = 0;
  for (const Driver::Target& target : driver.FindAll("BagCard")) {
    const auto& card = *target.object->GetComponent<TetrisEquipmentCardBase>();
    const GameObject* taker = driver.GetScene().Get<Input>().PressTargetAt(target.centre);
    const TetrisEquipmentSaveData& piece = *card.tetrisEquipmentSaveData;
    // A card whose centre something else covers is passed over, since a drag from there would pick
    // up the other thing. Of equal pieces the first one found stays chosen.
    if (!taker || !taker->IsWithin(*target.object) || !piece.GetData() || Worth(piece) <= best) continue;
    const TetrisSlotBase* room = FindRoom(grid, piece.GetData()->GetCoordinateDatas());
    if (!room || !piece.GetData()->AttributeRequirementCheck(card.heroID, &piece)) continue;
    std::tie(from, cell, best) = std::tuple(target.centre, room->Object().name, Worth(piece));
  }
  // A dragged piece floats above the finger.
  if (from) driver.Drag(*from, driver.Find(cell).centre - Vec2(0, 200));
  return from.has_value();
}

}  // namespace

void ShowPlayedHero(Driver& driver) {
  const HeroData* played = FindRow<HeroData>(PlayerSaveData::GetPlayerSaveData()->SelectedHero);
  if (!played) return;
  // The part after the first underscore is used, so "Hero_Knight" gives "Knight". A key without
  // one is used whole, as npos + 1 wraps to 0.
  const std::string name = StringExtension::Translate("EquipmentView_" + played->Key.substr(played->Key.find('_') + 1));
  for (int turns = 0; turns < 5 && driver.FindAll("GridInventory/" + name).empty(); turns++) {
    driver.Tap(driver.PressPoint("GridInventory/CycleHero"));
    driver.Wait(0.2f);
  }
}

void Dress(Driver& driver, bool buyCells) {
  // A death may have come between.
  if (!driver.FreeJoystickPoint()) return;
  driver.Tap(driver.PressPoint("BagButton"));
  driver.Wait(0.4f);
  // An exit or a death may have come between.
  if (driver.FindAll("GridInventory").empty()) return;
  ShowPlayedHero(driver);
  const auto& grid = *driver.Find("GridInventory").object->GetComponentInChildren<InventoryTetrisGrid>();
  if (buyCells) BuyCells(driver, grid);
  driver.Tap(driver.PressPoint("UnEquipAll"));
  driver.Wait(0.2f);
  // Bounded by the number of cells, so that a drag that fails to place its piece cannot keep the
  // loop going for ever.
  for (size_t tries = 0; tries < grid.GetSlots().size() && WearBest(driver, grid); tries++) driver.Wait(0.25f);
  if (!driver.FindAll("BagCard").empty()) driver.Tap(driver.PressPoint("SellAll"), kSellHoldSeconds);
  driver.Back();
  driver.Wait(0.3f);
}

}  // namespace grimvale
