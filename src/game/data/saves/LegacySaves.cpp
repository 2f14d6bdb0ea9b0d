/*
 * Lists the stored fields of two old record kinds and switches a skill's equipped flag, storing
 * the record at each switch.
 */
#include "game/data/saves/LegacySaves.h"

#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void SkillSaveData::Describe(Schema<SkillSaveData>& schema) {
  schema.Field("id", &SkillSaveData::id);
  schema.Field("equipped", &SkillSaveData::equipped);
}

void SkillSaveData::SetToEquip() {
  equipped = true;
  // Stored before the event is raised, so listeners meet a record that is already saved.
  Store();
  OnSaveDataChanged.Raise();
}

void SkillSaveData::SetToUnEquip() {
  equipped = false;
  Store();
}

void UpgradeSaveData::Describe(Schema<UpgradeSaveData>& schema) {
  schema.Field("id", &UpgradeSaveData::id);
  schema.Field("level", &UpgradeSaveData::level);
}

}  // namespace grimvale
