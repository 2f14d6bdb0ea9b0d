/*
 * Pairs a daily chest's number and claimed flag with their schema names, and stores the record as
 * soon as the chest is claimed.
 */
#include "game/data/saves/DailyMissionChestSaveData.h"

#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void DailyMissionChestSaveData::Describe(Schema<DailyMissionChestSaveData>& schema) {
  schema.Field("ID", &DailyMissionChestSaveData::ID);
  schema.Field("Claimed", &DailyMissionChestSaveData::Claimed);
}

void DailyMissionChestSaveData::SetToClaimed() {
  Claimed = true;
  Store();
}

}  // namespace grimvale
