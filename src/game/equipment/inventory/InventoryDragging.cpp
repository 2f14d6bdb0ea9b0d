/*
 * Carries a piece from the bag or grid to its new place. While it is dragged, each move clears the
 * old target, looks for a new one and colours its cells; the drop then reads the last target
 * found. Saves change only on the drop, after which the whole screen is rebuilt.
 */
#include <algorithm>

#include "engine/animation/tween/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/EquipmentColorManager.h"
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"
#include "game/equipment/grid/InventoryTetrisGrid.h"
#include "game/equipment/grid/TetrisSlotBase.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

void InventoryController_Tetris::InventoryCard_OnDragStart(TetrisEquipmentCardBase& copy) {
  if (copy.equipmentSaveData->equipmentPosition == EquipmentPosition::Bag)
    copy.Object().SetPosition(tetrisGridCenterPoint->Position());
  GetScene().Get<Audio>().Play("Lift");
}

void InventoryController_Tetris::InventoryCard_OnDragging(TetrisEquipmentCardBase& copy) {
  // Remembered before ClearTarget resets it, so that the click sounds only when the anchor cell
  // changes, not on every move.
  const TetrisSlotBase* previous = targetPutSlot;
  ClearTarget();
  // Lifted before the search, so the target is sought where the piece is seen.
  copy.Object().SetPosition(copy.Position() + Vec3(0, dragReach, 0));
  FindTarget(copy);
  if (!targetPutSlot) return;
  // A piece the hero cannot wear still gets its target, but in the warning colour.
  const bool welcome = CanWear(copy) && !copy.tetrisEquipmentSaveData->Break;
  for (TetrisSlotBase* cell : highlightedSlots) {
    cell->SetHighlight(true);
    if (!welcome) cell->SetHighlightColor(EquipmentColorManager::GetWarningColor());
  }
  if (targetPutSlot != previous) GetScene().Get<Audio>().Play("Click", 0.35f);
}

// The piece's middle must first come nearer than dragReach to some cell. Then the anchors are
// tried from the nearest outwards, and the first where the whole shape fits wins. With no fit the
// target stays null.
void InventoryController_Tetris::FindTarget(const TetrisEquipmentCardBase& copy) {
  const Vec2 middle = copy.Position();
  const TetrisSlotBase* nearest = equipmentTetrisGrid->GetCloestSlot(middle.x, middle.y);
  if (!copy.tetrisEquipmentData || !nearest || glm::distance(middle, Vec2(nearest->Position())) >= dragReach) return;

  // Anchors are measured from the shape's own anchor cell, so that the piece lands where it is seen.
  const Vec2 held = static_cast<const TetrisDraggingCard&>(copy).GetAnchorPosition();
  std::vector<TetrisSlotBase*> anchors = equipmentTetrisGrid->GetSlots();
  std::ranges::sort(anchors, {}, [&](const TetrisSlotBase* cell) { return glm::distance(held, Vec2(cell->Position())); });
  const InventoryTetrisGrid::Shape shape = copy.tetrisEquipmentData->GetCoordinateDatas();
  for (TetrisSlotBase* anchor : anchors) {
    std::vector<TetrisSlotBase*> cells = equipmentTetrisGrid->GetRelativeSlots(anchor, shape);
    // Fewer cells than the shape has means that part of it hangs over the edge: three cells found
    // for a shape of four rule the anchor out.
    if (cells.size() != shape.size() || !IsAllVaildSlot(copy, cells)) continue;
    targetPutSlot = anchor;
    highlightedSlots = std::move(cells);
    return;
  }
}

bool InventoryController_Tetris::IsAllVaildSlot(const TetrisEquipmentCardBase& card, const std::vector<TetrisSlotBase*>& cells) {
  return std::ranges::all_of(cells, [&](const TetrisSlotBase* cell) {
    // Cells filled by the dragged piece itself count as free, so it can be moved by one cell
    // across its old place.
    return !cell->IsLocked() && (cell->IsEmpty() || cell->EquippedSaveData->KEY == card.equipmentSaveData->KEY);
  });
}

bool InventoryController_Tetris::CanWear(const TetrisEquipmentCardBase& card) const {
  return card.tetrisEquipmentData->AttributeRequirementCheck(currentViewHero, card.tetrisEquipmentSaveData.get());
}

void InventoryController_Tetris::ClearTarget() {
  for (TetrisSlotBase* cell : std::exchange(highlightedSlots, {})) cell->SetHighlight(false);
  targetPutSlot = nullptr;
}

void InventoryController_Tetris::InventoryCard_OnPointerUp(TetrisEquipmentCardBase& card) {
  // Target and verdict are taken before ClearTarget, which sets the member to null. The piece is
  // held by its own shared pointer, as RefreshView destroys the cards.
  const TetrisSlotBase* target = targetPutSlot;
  const Piece piece = card.tetrisEquipmentSaveData;
  const bool allowed = target && CanWear(card);
  ClearTarget();
  // A fitting place equips the piece, and unmet attributes leave it where it was. Dropped away
  // from the grid, a worn piece is taken off and one from the bag stays there.
  if (allowed) {
    piece->EquipToGrid(target->x, target->y, currentViewHero);
  } else if (target) {
    HintViewManager::PlayMessage("NotEnoughAttributes");
  } else if (piece->equipmentPosition == EquipmentPosition::Equipped) {
    piece->SetToUnEquip(currentViewHero);
  }
  const bool placed = allowed && !piece->Break;
  GetScene().Get<Audio>().Play(placed ? "Equip" : target ? "Refuse" : "Drop");
  OnEquipmentCollectionChanged.Raise();
  RefreshView();

  // The refresh has made new cards, so the landed one is found by its piece. It shrinks from 1.15
  // to 1 as it settles.
  for (TetrisEquipmentCard_Inventory* landed : clonedEquipmentCards) {
    if (landed->tetrisEquipmentSaveData != piece) continue;
    landed->Object().SetLocalScale(Vec3(1.15f));
    TweenScale(landed->Object(), 1, 0.2f).WithEase(Ease::OutBack).Unscaled().Play();
  }
}

}  // namespace grimvale
