/*
 * Ties column names to members for four record types, so that their tables can be read and written
 * like others. Each Describe first takes in its base type and then adds its own columns; the daily
 * missions add none. A member without a Field line here would not be filled from its column.
 */
#include "game/data/tables/UnreadTables.h"

#include "engine/scene/Schema.h"

namespace grimvale {

using engine::Schema;

void DailyMissionData::Describe(Schema<DailyMissionData>& schema) { schema.Extends<MissionData>(); }

void EndGameAreaData::Describe(Schema<EndGameAreaData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("MonsterDensity", &EndGameAreaData::MonsterDensity);
  schema.Field("ThemeID", &EndGameAreaData::ThemeID);
  schema.Field("AreaIconPath", &EndGameAreaData::AreaIconPath);
  schema.Field("Prerequisites", &EndGameAreaData::Prerequisites);
}

void QuestData::Describe(Schema<QuestData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Destination", &QuestData::Destination);
}

void SurvivalDungeonData::Describe(Schema<SurvivalDungeonData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("EnemyGroup", &SurvivalDungeonData::EnemyGroup);
  schema.Field("MaxBioMass", &SurvivalDungeonData::MaxBioMass);
  schema.Field("SpawnInterval", &SurvivalDungeonData::SpawnInterval);
  schema.Field("EnemyLevel", &SurvivalDungeonData::EnemyLevel);
}

}  // namespace grimvale
