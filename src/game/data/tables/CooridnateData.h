#pragma once

#include "engine/scene/fields/UnknownMembers.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

/// One cell of the equipment grid, or of a piece's shape.
struct CooridnateData {
  static void Describe(engine::Schema<CooridnateData>& schema);
  bool operator==(const CooridnateData&) const = default;

  int x = 0, y = 0;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

}  // namespace grimvale
