#include "game/world/props/DungeonEntrance.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(DungeonEntrance);

void DungeonEntrance::Describe(Schema<DungeonEntrance>& schema) { schema.Extends<AreaSwitcher>(); }

}  // namespace grimvale
