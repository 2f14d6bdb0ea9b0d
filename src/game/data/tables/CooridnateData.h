#pragma once

#include "game/data/tables/IGameData.h"

namespace grimvale {

/// One cell of the equipment grid, or of a piece's shape.
struct CooridnateData {
  static void Describe(engine::Schema<CooridnateData>& schema);
  bool operator==(const CooridnateData&) const = default;

  int x = 0, y = 0;
};

}  // namespace grimvale
