/*
 * Copies a piece's cells and measures the box round them, falling back to a single cell when there
 * is no row.
 */
#include "game/equipment/cards/PieceShape.h"

#include "game/data/tables/TetrisEquipmentData.h"

namespace grimvale {

PieceShape::PieceShape(const TetrisEquipmentData* data)
    : cells(data ? data->GetCoordinateDatas() : std::vector<CooridnateData>(1)) {
  // Both corners start at 0, so the anchor is included even if no cell lies on it. Cells (1,0) and
  // (2,0) give corners (0,0) and (2,0), a box of 3 by 1.
  for (const CooridnateData& cell : cells) {
    low = glm::min(low, Int2(cell.x, cell.y));
    high = glm::max(high, Int2(cell.x, cell.y));
  }
}

}  // namespace grimvale
