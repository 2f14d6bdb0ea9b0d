#pragma once

#include "game/world/props/AreaSwitcher.h"

namespace grimvale {

/// Leads from inside an area to its side dungeon.
class DungeonEntrance : public AreaSwitcher {
 public:
  static void Describe(Schema<DungeonEntrance>& schema);
};

}  // namespace grimvale
