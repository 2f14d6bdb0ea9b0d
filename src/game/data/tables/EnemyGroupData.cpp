#include "game/data/tables/EnemyGroupData.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"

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

std::vector<EnemySpawnData> EnemyGroupData::GetSpawnDatas(std::string_view enemyGroup) {
  std::vector<EnemySpawnData> mix;
  for (const std::string& entry : Split(enemyGroup, ';')) {
    if (entry.empty()) continue;
    const size_t open = entry.find('('), close = entry.find(')');
    if (open == 0 || close == std::string::npos || open > close) {
      LogWarning("Invalid format in enemy group entry: {}", entry);
      continue;
    }
    const std::optional<float> weight = ParseFloat(entry.substr(open + 1, close - open - 1));
    if (!weight) {
      LogWarning("Invalid weight format in entry: {}", entry);
      continue;
    }
    const std::string_view key = Trim(std::string_view(entry).substr(0, open));
    const CharacterData* character = FindRow<CharacterData>(key);
    if (!character) {
      LogError("{}Is Not Found in CharacterData Sheet.", key);
      continue;
    }
    mix.push_back({character, *weight});
  }
  return mix;
}

bool EnemyGroupData::IsValidForArea(std::string_view currentAreaKey) const { return ListHas(Areas, currentAreaKey); }

}  // namespace grimvale
