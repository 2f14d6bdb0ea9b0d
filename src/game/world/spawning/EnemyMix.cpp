// Reading an enemy mix needs the enemies' templates, so it lives here, above them.
#include "engine/assets/Assets.h"
#include "game/characters/enemies/Enemy.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/EnemyGroupData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/Stage.h"

namespace grimvale {

// Reads a list such as "Wolf(2.5);Bat(1)" into rows with their weights. A bad entry is logged and
// left out while the rest still count, so the result may be empty. A key that is listed twice
// stays in twice.
std::vector<EnemySpawnData> EnemyGroupData::GetSpawnDatas(std::string_view enemyGroup) {
  std::vector<EnemySpawnData> mix;
  for (const std::string& entry : Split(enemyGroup, ';')) {
    if (entry.empty()) continue;
    // A missing '(' gives npos, the largest size_t, so open > close rejects it. An open of 0 means
    // that there is no key.
    const size_t open = entry.find('('), close = entry.find(')');
    if (open == 0 || close == std::string::npos || open > close) {
      LogWarning("Invalid format in enemy group entry: {}", entry);
      continue;
    }
    // In "Wolf(2.5)" open is 4 and close is 8, so three characters are read from index 5.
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
    const GameObject* prefab = Stage::GetAssets().FindTemplate(character->PrefabPath);
    // PickByWeight could otherwise choose a row that the pool cannot supply, which would end the
    // group's spawning early.
    if (!prefab || !prefab->GetComponent<Enemy>()) {
      LogWarning("Enemy with name {} not found in entry: {}", key, entry);
      continue;
    }
    mix.push_back({character, *weight});
  }
  return mix;
}

}  // namespace grimvale
