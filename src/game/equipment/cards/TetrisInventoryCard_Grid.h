#pragma once

#include "game/equipment/cards/TetrisEquipmentCard_Inventory.h"

namespace grimvale {

/// A card in the shape of its piece, which lies over the cells that it covers.
class TetrisInventoryCard_Grid : public TetrisEquipmentCard_Inventory {
 public:
  static void Describe(Schema<TetrisInventoryCard_Grid>& schema);
  /// The columns and rows of the box round the shape.
  static Int2 GetAutoBoxCoordinate(const TetrisEquipmentData* data);

  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  /// Shows what the piece costs in the shop.
  void SetGoldCost();
  void SetWarningIconActive(bool on);
  void SetFavioriteIconActive(bool on);
  Vec3 GetFirstBlockPosition() const;
  /// Where in the world the middle of the cell (0, 0) of its shape is.
  Vec3 GetAnchorPosition() const;

 private:
  Vec2 CellSize() const { return {addXPerSlot, addYPerSlot}; }
  void FitToShape();
  void ShowExtraAttacks();

  /// The size of one cell.
  float addXPerSlot = 150, addYPerSlot = 150;
  Ref<Text> goldCostText;
  /// Shown while the hero lacks the attributes for the piece.
  Ref<GameObject> warningIcon;
  /// Put on the shape's first cell.
  Ref<RectTransform> redDot;
  /// Put on its last cell, the rightmost of the lowest row, so that labels never float over a gap.
  Ref<RectTransform> lastCell;
  /// Its children mark the weapons that fire along with this one.
  Ref<GameObject> doubleStrikeContainer;
  /// Filled with copies of the template, one over each cell, so that a press in a notch goes to the piece that lies there.
  Ref<GameObject> pressAreas;
  Ref<RectTransform> pressAreaPrefab;
  /// Images that take the shape's plate, and its rim.
  std::vector<Ref<Image>> plates, rims;
};

/// The copy of a card that follows the finger.
class TetrisDraggingCard : public TetrisInventoryCard_Grid {};

}  // namespace grimvale
