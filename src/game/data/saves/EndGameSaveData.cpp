#include "game/data/saves/EndGameSaveData.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void EndGameSaveData::Describe(Schema<EndGameSaveData>& schema) {
  schema.Field("FailCount", &EndGameSaveData::FailCount);
  schema.Field("Cleared", &EndGameSaveData::Cleared);
}

void EndGameSaveData::SetToClear() {
  LogInfo("SET TO CLEAR");
  Cleared = true;
  Store();
}

}  // namespace grimvale
