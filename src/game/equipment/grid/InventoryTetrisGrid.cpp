/*
 * Gives the cells of a layout their coordinates and answers which of them a shape covers. Init has
 * to run first, because the searches work on the list of cells that it gathers. Placing a card
 * ties these together: the anchor names a cell, the shape's offsets name the rest, and each
 * covered cell is given the piece.
 */
#include "game/equipment/grid/InventoryTetrisGrid.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/layout/Layout.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/equipment/cards/PieceShape.h"
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"
#include "game/equipment/grid/TetrisSlotBase.h"

namespace grimvale {

REGISTER_CLASS(InventoryTetrisGrid);

void InventoryTetrisGrid::Describe(Schema<InventoryTetrisGrid>& schema) {
  schema.Field("spawnedCardsContainer", &InventoryTetrisGrid::spawnedCardsContainer);
  schema.Field("gridLayoutGroup", &InventoryTetrisGrid::gridLayoutGroup);
  schema.Field("gridCardPrefab", &InventoryTetrisGrid::gridCardPrefab);
  schema.Field("cardDraggable", &InventoryTetrisGrid::cardDraggable);
}

void InventoryTetrisGrid::Init() {
  slots = gridLayoutGroup->Object().GetComponentsInChildren<TetrisSlotBase>(Inactive::Include);
  const int columns = gridLayoutGroup->Columns(), count = static_cast<int>(slots.size());
  maxX = std::min(columns, count);
  // Whole-number division drops a partial last row: 40 cells in 6 columns give maxX 6 and maxY -6.
  // The column count must not be 0.
  maxY = -(count / columns);
  for (int i = 0; i < count; i++) {
    // With 6 columns, cell 13 gets x 1 and y -2.
    slots[i]->x = i % columns;
    slots[i]->y = -(i / columns);
    // Comes after the coordinates, because the cell builds its name from them.
    slots[i]->Init(i);
  }
}

void InventoryTetrisGrid::ForEach(const std::function<void(TetrisSlotBase&)>& action) const {
  for (TetrisSlotBase* slot : slots) action(*slot);
}

TetrisSlotBase* InventoryTetrisGrid::GetSlot(int x, int y) const {
  const auto found = std::ranges::find_if(slots, [&](const TetrisSlotBase* slot) { return slot->x == x && slot->y == y; });
  return found == slots.end() ? nullptr : *found;
}

InventoryTetrisGrid::Slots InventoryTetrisGrid::GetRelativeSlots(const TetrisSlotBase* anchor, const Shape& shape) const {
  Slots covered;
  if (!anchor) {
    LogError("Start point is null");
    return covered;
  }
  for (const CooridnateData& offset : shape) {
    TetrisSlotBase* slot = GetSlot(anchor->x + offset.x, anchor->y + offset.y);
    // Stops at the first offset outside the grid, so later offsets are left out even if their
    // cells exist. Callers tell a misfit by comparing sizes.
    if (!slot) break;
    covered.push_back(slot);
  }
  return covered;
}

Vec3 InventoryTetrisGrid::GetCenterPosition(const TetrisSlotBase& anchor, const Shape& shape, const InventoryTetrisGrid& grid) {
  const Slots covered = grid.GetRelativeSlots(&anchor, shape);
  if (covered.empty()) return anchor.Position();
  // The middle of the bounds, not the average of the cells. For an L with cells at x 0, 0 and 1
  // that is 0.5, where an average would give a third.
  Vec3 low(kInfinity), high(-kInfinity);
  for (const TetrisSlotBase* slot : covered) {
    low = glm::min(low, slot->Position());
    high = glm::max(high, slot->Position());
  }
  return (low + high) * 0.5f;
}

TetrisSlotBase* InventoryTetrisGrid::GetCloestSlot(float x, float y) const {
  // std::ranges::min needs at least one element.
  if (slots.empty()) return nullptr;
  return std::ranges::min(slots, {},
                          [&](const TetrisSlotBase* slot) { return glm::distance(Vec2(slot->Position()), Vec2(x, y)); });
}

// Tries anchors in cell order, left to right and then down. The anchor itself must be empty,
// whatever the shape covers.
TetrisSlotBase* InventoryTetrisGrid::GetFirstEmptySlot(const Shape& shape) const {
  for (TetrisSlotBase* slot : slots) {
    if (!slot->IsEmpty()) continue;
    const Slots covered = GetRelativeSlots(slot, shape);
    // The size is compared as well, since a shape that hangs over the edge returns a short list
    // whose cells might all be empty.
    if (covered.size() == shape.size() && std::ranges::all_of(covered, &TetrisSlotBase::IsEmpty)) return slot;
  }
  return nullptr;
}

TetrisInventoryCard_Grid* InventoryTetrisGrid::CreateItemCardInTetrisGrid(const std::shared_ptr<TetrisEquipmentSaveData>& piece) {
  return piece->cooridnateData ? CreateItemCardAt(piece, *piece->cooridnateData, piece->GetEquippedHeroID()) : nullptr;
}

TetrisInventoryCard_Grid* InventoryTetrisGrid::CreateItemCardAt(const std::shared_ptr<TetrisEquipmentSaveData>& piece,
                                                                CooridnateData anchor, int heroID) {
  const TetrisSlotBase* anchorSlot = GetSlot(anchor.x, anchor.y);
  // Checked before the card is created, so a bad anchor leaves no stray card behind.
  if (!anchorSlot) return nullptr;
  TetrisInventoryCard_Grid& card = GetScene().Instantiate(*gridCardPrefab, {spawnedCardsContainer});
  card.Bind(piece, heroID);
  const Shape shape = PieceShape(piece->GetData()).cells;
  for (TetrisSlotBase* slot : GetRelativeSlots(anchorSlot, shape)) {
    // Has to precede SetHighlight, which with the highlight off paints an occupied cell by its
    // piece. That colour is judged for the hero who wears the piece, not for heroID.
    slot->SetSaveData(piece);
    slot->SetHighlight(false);
  }
  card.Object().SetPosition(GetCenterPosition(*anchorSlot, shape, *this));
  card.SetDraggable(cardDraggable);
  return &card;
}

void InventoryTetrisGrid::Refresh(int heroID) {
  for (TetrisSlotBase* slot : slots) slot->Refresh(heroID);
}

void InventoryTetrisGrid::ClearSlots() { ForEach(&TetrisSlotBase::RemoveEquipmentCard); }

}  // namespace grimvale
