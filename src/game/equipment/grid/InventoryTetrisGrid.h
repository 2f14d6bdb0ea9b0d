#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/tables/CooridnateData.h"
#include "game/services/Engine.h"

namespace engine {
class GridLayout;
}

namespace grimvale {

class TetrisEquipmentSaveData;
class TetrisInventoryCard_Grid;
class TetrisSlotBase;

/// Numbers the cells of a grid, finds those that a shape covers, and lays cards over them. It stores nothing.
class InventoryTetrisGrid : public Component {
 public:
  using Shape = std::vector<CooridnateData>;
  using Slots = std::vector<TetrisSlotBase*>;

  /// The gold for each bought cell in turn.
  static constexpr std::array UnlockPrice{1000, 2000,  3000,  4000,  5000,  6000,  7000, 8000,
                                          9000, 10000, 15000, 20000, 30000, 40000, 50000};

  static void Describe(Schema<InventoryTetrisGrid>& schema);
  /// The middle, in the world, of the cells that a shape covers from that anchor.
  static Vec3 GetCenterPosition(const TetrisSlotBase& anchor, const Shape& shape, const InventoryTetrisGrid& grid);

  /// Each screen calls this when it is enabled.
  void Init();
  const Slots& GetSlots() const { return slots; }
  void ForEach(const std::function<void(TetrisSlotBase&)>& action) const;
  TetrisSlotBase* GetSlot(int x, int y) const;
  /// In the shape's order. Fewer than the shape has when it does not fit there.
  Slots GetRelativeSlots(const TetrisSlotBase* anchor, const Shape& shape) const;
  /// Nearest to a point of the world.
  TetrisSlotBase* GetCloestSlot(float x, float y) const;
  /// The first anchor from which the shape covers empty cells, locked or not.
  TetrisSlotBase* GetFirstEmptySlot(const Shape& shape) const;
  /// Lays a piece's card at its stored anchor, for the hero who wears it. Nothing when that names no cell.
  TetrisInventoryCard_Grid* CreateItemCardInTetrisGrid(const std::shared_ptr<TetrisEquipmentSaveData>& piece);
  /// The same at any anchor and for any hero.
  TetrisInventoryCard_Grid* CreateItemCardAt(const std::shared_ptr<TetrisEquipmentSaveData>& piece, CooridnateData anchor,
                                             int heroID);
  void Refresh(int heroID);
  /// Empties every cell. The cards are their screen's to destroy.
  void ClearSlots();

  /// The number of columns, and minus the number of full rows.
  int maxX = 0, maxY = 0;

 private:
  Ref<GameObject> spawnedCardsContainer;
  /// Its children are the cells. Give it a fixed number of columns.
  Ref<GridLayout> gridLayoutGroup;
  Ref<TetrisInventoryCard_Grid> gridCardPrefab;
  bool cardDraggable = true;

  Slots slots;
};

}  // namespace grimvale
