/*
 * Binds the two coordinates of a grid cell, which is a plain value and does not extend IGameData.
 */
#include "game/data/tables/CooridnateData.h"

#include "engine/scene/Schema.h"

namespace grimvale {

void CooridnateData::Describe(engine::Schema<CooridnateData>& schema) {
  schema.Field("x", &CooridnateData::x);
  schema.Field("y", &CooridnateData::y);
}

}  // namespace grimvale
