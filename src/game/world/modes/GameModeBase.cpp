/*
 * Turns a weighted mix of enemies into pooled enemies standing on the navigation mesh, singly or
 * as a wave. SpawnWave stores its group, has PlanWave fix who comes and where, marks the places,
 * waits, and then fills them. Each arrival is listed in spawnedEnemies and handed to the virtual
 * SetEnemyInitState, through which a derived mode follows it. The group must not be null, because
 * its mix and its limit are read through the stored pointer.
 */
#include "game/world/modes/GameModeBase.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/EnemyGroupData.h"
#include "game/services/Stage.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {
namespace {

constexpr float kInnerRing = 6, kOuterRing = 8;
constexpr float kWarningTime = 1.5f, kIndicatorLingers = 1, kSpawnEffectTime = 0.5f;

// A null row, an unknown prefab and a prefab without an Enemy all end as null, so callers need a
// single check.
const Enemy* TemplateOf(const CharacterData* row) {
  const GameObject* prefab = row ? Stage::GetAssets().FindTemplate(row->PrefabPath) : nullptr;
  return prefab ? prefab->GetComponent<Enemy>() : nullptr;
}

GameObject& TakeFromPool(const GameObject& prefab, Vec3 position) {
  GameObject& copy = PoolingSystem::instance->GetObjectFromPool(prefab, true);
  copy.SetPosition(position);
  return copy;
}

// Faces the enemy a random way and warps it to the mesh point nearest to the wish, so the final
// position can differ from the one passed in.
Enemy& PlaceEnemy(const Enemy& prefab, Vec3 position) {
  Enemy& enemy = *PoolingSystem::instance->GetObjectFromPool(prefab.Object(), true).GetComponent<Enemy>();
  enemy.Object().SetRotation(Yaw(Rng().Range(0.f, 360.f)));
  enemy.WarpTo(NavmeshUltility::GetClosestNavMeshPoint(position, enemy.GetAgent()));
  return enemy;
}

}  // namespace

REGISTER_CLASS(GameMode_KillQuest);

void GameModeBase::Describe(Schema<GameModeBase>& schema) {
  schema.Field("spawnIndicatorPrefab", &GameModeBase::spawnIndicatorPrefab);
  schema.Field("enemySpawnPFX", &GameModeBase::enemySpawnPFX);
  schema.Field("missionText", &GameModeBase::missionText);
}

void GameModeBase::Enabled() {
  // The interface outlives its level by a few frames, in which it must send nothing into the next one.
  Listen(LevelManager::OnDungeonCreateStarted, [this] { Object().SetActive(false); });
}

// Valid only once SpawnWave has stored a group, unless a derived mode overrides it.
int GameModeBase::GetMaxBioMass() const { return cachedEnemyGroupData->MaxBioMass; }

const Enemy* GameModeBase::SelectEnemy(std::span<const EnemySpawnData> entries) {
  return TemplateOf(EnemySpawnPoint::PickByWeight(entries));
}

// An outer radius of zero or less skips the ring and uses the position itself. The enemy is not
// added to spawnedEnemies, so the caller must keep track of it.
Enemy* GameModeBase::SpawnEnemy(std::span<const EnemySpawnData> entries, Vec3 position, float innerRadius, float outerRadius) {
  const Enemy* prefab = SelectEnemy(entries);
  if (!prefab) return nullptr;
  if (outerRadius > 0) position = NavmeshUltility::GenerateRandomPointAroundDonut(position, innerRadius, outerRadius, nullptr);
  return &PlaceEnemy(*prefab, position);
}

std::vector<GameModeBase::Arrival> GameModeBase::PlanWave() {
  const std::vector<EnemySpawnData> entries = EnemyGroupData::GetSpawnDatas(cachedEnemyGroupData->EnemyGroup);
  std::vector<Arrival> wave;
  // The limit is tested before each pick, so the total ends above it. With a limit of 10 and
  // enemies of 4, the totals run 4, 8, 12 and three enemies come; a limit of 0 still brings one.
  for (int currentBioMass = 0; currentBioMass <= GetMaxBioMass();) {
    const CharacterData* row = EnemySpawnPoint::PickByWeight(entries);
    const Enemy* prefab = TemplateOf(row);
    // One pick without a usable template drops the whole wave. This also ends the loop for an
    // empty mix, whose total would never grow.
    if (!prefab) return {};
    const Vec3 point = NavmeshUltility::GenerateRandomPointAroundDonut(Vec3(0.f), kInnerRing, kOuterRing, nullptr);
    // Snapped here already, with the template's own agent, so that the mark appears where the
    // enemy will stand.
    wave.push_back({prefab, NavmeshUltility::GetClosestNavMeshPoint(point, prefab->GetComponent<NavMeshAgent>())});
    // Weightless enemies must not go on for ever.
    currentBioMass += std::max(row->BioMass, 1);
  }
  return wave;
}

Routine GameModeBase::SpawnWave(const EnemyGroupData* group) {
  cachedEnemyGroupData = group;
  // Planned before the wait, so marks and enemies share the same positions.
  std::vector<Arrival> wave = PlanWave();
  for (Arrival& arrival : wave) {
    if (spawnIndicatorPrefab) arrival.indicator = &TakeFromPool(*spawnIndicatorPrefab, arrival.position);
  }
  co_await Seconds{kWarningTime};

  PoolingSystem& pool = *PoolingSystem::instance;
  for (const Arrival& arrival : wave) {
    // Handed back with a delay, so the mark is still seen for a second while the enemy appears.
    if (arrival.indicator) pool.ReturnObjectToPool(*arrival.indicator, kIndicatorLingers, true);
    Enemy& enemy = PlaceEnemy(*arrival.prefab, arrival.position);
    if (enemySpawnPFX) pool.ReturnObjectToPool(TakeFromPool(*enemySpawnPFX, arrival.position), kSpawnEffectTime, true);
    // Listed before the hook runs, so that a death handler set up there finds the enemy in the
    // list.
    spawnedEnemies.emplace_back(&enemy);
    enemy.Initialize(GetLevel());
    enemy.SetToAlert(false);
    SetEnemyInitState(enemy);
  }
}

}  // namespace grimvale
