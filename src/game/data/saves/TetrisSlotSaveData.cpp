/*
 * Names the two grid coordinates that are saved for an unlocked cell.
 */
#include "game/data/saves/TetrisSlotSaveData.h"

#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void TetrisSlotSaveData::Describe(Schema<TetrisSlotSaveData>& schema) {
  schema.Field("x", &TetrisSlotSaveData::x);
  schema.Field("y", &TetrisSlotSaveData::y);
}

}  // namespace grimvale
