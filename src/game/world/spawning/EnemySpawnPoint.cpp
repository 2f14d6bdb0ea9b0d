#include "game/world/spawning/EnemySpawnPoint.h"

#include "engine/assets/Assets.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/Stage.h"

namespace grimvale {
namespace {

Enemy* TakeFromPool(const CharacterData* row) {
  const GameObject* prefab = row ? Stage::GetAssets().FindTemplate(row->PrefabPath) : nullptr;
  if (!prefab || !prefab->GetComponent<Enemy>()) return nullptr;
  return PoolingSystem::instance->GetObjectFromPool(*prefab, true).GetComponent<Enemy>();
}

void WarpOntoMesh(Enemy& enemy, Vec3 position) {
  enemy.WarpTo(NavmeshUltility::GetClosestNavMeshPoint(position, enemy.GetAgent()));
}

}  // namespace

Enemy* EnemySpawnPoint::DynamicSpawnEnemy(std::string_view key, int level, Vec3 position) {
  Enemy* enemy = TakeFromPool(FindRow<CharacterData>(key));
  if (!enemy) return nullptr;
  enemy->Initialize(level);
  WarpOntoMesh(*enemy, position);
  enemy->SetUntouchable(true);
  return enemy;
}

}  // namespace grimvale
