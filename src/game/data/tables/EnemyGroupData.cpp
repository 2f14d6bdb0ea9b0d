/*
 * Binds the columns of an enemy mix and tests whether the mix belongs in an area.
 */
#include "game/data/tables/EnemyGroupData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"

namespace grimvale {

using namespace engine;

void EnemyGroupData::Describe(Schema<EnemyGroupData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("EnemyGroup", &EnemyGroupData::EnemyGroup);
  schema.Field("Areas", &EnemyGroupData::Areas);
  schema.Field("MaxBioMass", &EnemyGroupData::MaxBioMass);
  schema.Field("SpawnInterval", &EnemyGroupData::SpawnInterval);
  schema.Field("EnemyLevel", &EnemyGroupData::EnemyLevel);
}

// Case and blanks round the keys do not matter, so "crypt" matches "Forest; Crypt". An empty Areas
// cell matches no area, and neither does a blank key.
bool EnemyGroupData::IsValidForArea(std::string_view currentAreaKey) const { return ListHas(Areas, currentAreaKey); }

}  // namespace grimvale
