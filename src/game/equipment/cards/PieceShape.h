#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/data/tables/CooridnateData.h"
#include "game/services/Engine.h"

namespace grimvale {

struct TetrisEquipmentData;

/// A piece's cells, and the box round them and the anchor. A piece without a row has one cell.
struct PieceShape {
  explicit PieceShape(const TetrisEquipmentData* data);

  /// Columns and rows.
  Int2 Box() const { return high - low + 1; }
  /// From the middle of the box to the middle of a cell, in cells.
  Vec2 FromCentre(CooridnateData cell) const { return Vec2(cell.x, cell.y) - Vec2(low + high) * 0.5f; }

  std::vector<CooridnateData> cells;
  Int2 low{0}, high{0};
};

}  // namespace grimvale
