#include "game/data/saves/EndGameSaveData.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void EndGameSaveData::Describe(Schema<EndGameSaveData>& schema) {
  schema.Field("FailCount", &EndGameSaveData::FailCount);
  schema.Field("Cleared", &EndGameSaveData::Cleared);
}

// Failures only add up, and an area that has failed too often cannot be entered to fail again.
void EndGameSaveData::Settle() { HoldWithin(FailCount, 0, std::numeric_limits<int>::max(), "FailCount"); }

void EndGameSaveData::SetToClear() {
  LogInfo("SET TO CLEAR");
  Cleared = true;
  Store();
}

}  // namespace grimvale
