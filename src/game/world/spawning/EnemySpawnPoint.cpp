/*
 * Waits until its place is in the camera's view with the hero near, fills a ring with enemies from
 * one of the area's groups, and wakes them when he comes closer. Update drives this: SpawnAll
 * picks a group and calls SpawnEnemy until the biomass is spent, and from the next frame
 * AlertGroupNearHero watches the distance. The enemies come from a shared pool and are kept in the
 * enemies list, through which AlertGroup reaches them.
 */
#include "game/world/spawning/EnemySpawnPoint.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/EnemyGroupData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/Stage.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr float kSpawnDistance = 20, kAlertDistance = 10;

Enemy* TakeFromPool(const CharacterData* row) {
  // A null row is accepted, so the results of PickByWeight and FindRow can be passed straight in.
  // The template is checked for an Enemy before the pool is asked, so nothing is taken out that
  // the caller could not use.
  const GameObject* prefab = row ? Stage::GetAssets().FindTemplate(row->PrefabPath) : nullptr;
  if (!prefab || !prefab->GetComponent<Enemy>()) return nullptr;
  return PoolingSystem::instance->GetObjectFromPool(*prefab, true).GetComponent<Enemy>();
}

void WarpOntoMesh(Enemy& enemy, Vec3 position) {
  enemy.WarpTo(NavmeshUltility::GetClosestNavMeshPoint(position, enemy.GetAgent()));
}

}  // namespace

REGISTER_CLASS(EnemySpawnPoint);

void EnemySpawnPoint::Describe(Schema<EnemySpawnPoint>& schema) {
  schema.Field("minDonut", &EnemySpawnPoint::minDonut);
  schema.Field("maxDonut", &EnemySpawnPoint::maxDonut);
  schema.Field("additioanEnemyLevel", &EnemySpawnPoint::additioanEnemyLevel);
}

const CharacterData* EnemySpawnPoint::PickByWeight(std::span<const EnemySpawnData> entries) {
  float total = 0;
  for (const EnemySpawnData& entry : entries) total += entry.weight;
  // With weights 1 and 3 the total is 4. A roll of 2.5 falls to 1.5 after the first entry and to
  // -1.5 after the second, which is chosen.
  float roll = Rng().Range(0.f, total);
  for (const EnemySpawnData& entry : entries) {
    roll -= entry.weight;
    if (roll <= 0) return entry.character;
  }
  return nullptr;
}

// SetToActivatedState is virtual, so a derived point's own version runs through this pointer.
void EnemySpawnPoint::Enabled() { Listen(LevelManager::OnDungeonNavmeshCreated, &EnemySpawnPoint::SetToActivatedState); }

void EnemySpawnPoint::Start() {
  const Vec2 way = Rng().InsideUnitCircle();
  // Shifts the group's centre by up to one unit in a random direction.
  centerPoint = Position() + Normalized(Vec3(way.x, 0.f, way.y)) * Rng().Value();
}

void EnemySpawnPoint::Update() {
  if (spawned) {
    AlertGroupNearHero();
  } else if (IsPositionInCameraView(Position())) {
    SpawnAll();
  }
}

bool EnemySpawnPoint::HeroIsWithin(float distance) const {
  return HeroPlayer::instance && glm::distance(HeroPlayer::instance->Position(), Position()) < distance;
}

bool EnemySpawnPoint::IsPositionInCameraView(Vec3 position) const {
  const Camera* camera = Camera::Main(GetScene());
  if (!camera) return false;
  const Vec3 seen = camera->WorldToViewport(position);
  // The screen spans 0 to 1 on both axes, so an x of -0.1 still counts and 1.3 does not. The test
  // of z drops points behind the camera.
  return seen.x > -0.2f && seen.x < 1.2f && seen.y > -0.2f && seen.y < 1.2f && seen.z > 0;
}

void EnemySpawnPoint::AlertGroupNearHero() {
  if (!spawnGroupAlerted && HeroIsWithin(kAlertDistance)) AlertGroup();
}

void EnemySpawnPoint::AlertGroup() {
  spawnGroupAlerted = true;
  for (Enemy* enemy : enemies) {
    if (enemy && enemy->Object().IsActive()) enemy->SetToAlert(false);
  }
}

void EnemySpawnPoint::SpawnAll() {
  if (spawned || !HeroIsWithin(kSpawnDistance)) return;
  const EnemyGroupData* group = GetEnemyGroupData();
  // Without a group spawned stays false, so a later call tries again, and the area's completion is
  // not raised.
  if (!group) return;
  spawned = true;
  LevelManager::instance->AddAreaCompletion();

  const std::vector<EnemySpawnData> entries = EnemyGroupData::GetSpawnDatas(group->EnemyGroup);
  // The sum is tested before each enemy, so the last one may overshoot: with a maximum of 10 and
  // enemies of 4 it runs 0, 4, 8, 12 and three are made.
  for (int currentBioMass = 0; currentBioMass <= group->MaxBioMass;) {
    const Enemy* enemy = SpawnEnemy(entries, centerPoint, minDonut, maxDonut);
    // An empty mix yields no enemy and adds no biomass, so the loop has to end here.
    if (!enemy) break;
    // Weightless enemies must not go on for ever.
    currentBioMass += std::max(enemy->GetCharacterData()->BioMass, 1);
  }
}

const EnemyGroupData* EnemySpawnPoint::GetEnemyGroupData() {
  const AreaData* area = LevelManager::CurrentArea();
  // With no current area the filter matches no row, and the result is null.
  const auto groups =
      FilterRows<EnemyGroupData>([&](const EnemyGroupData& row) { return area && row.IsValidForArea(area->Key); });
  if (!groups.empty()) return groups[Rng().Index(groups.size())];
  LogInfo("THERE ARE NO ENEMY GROUPS HERE.");
  return nullptr;
}

Enemy* EnemySpawnPoint::SpawnEnemy(std::span<const EnemySpawnData> entries, Vec3 center, float innerRadius, float outerRadius) {
  Enemy* enemy = TakeFromPool(PickByWeight(entries));
  if (!enemy) return nullptr;
  if (outerRadius > 0) center = NavmeshUltility::GenerateRandomPointAroundDonut(center, innerRadius, outerRadius, nullptr);
  enemy->Object().SetRotation(Yaw(Rng().Range(0.f, 360.f)));
  WarpOntoMesh(*enemy, center);
  enemy->Initialize(additioanEnemyLevel + LevelManager::GetCalculatedAreaLevel());
  enemy->SetUntouchable(true);
  enemies.emplace_back(enemy);
  return enemy;
}

// The enemy joins no point's list, so AlertGroup does not reach it and waking it is left to the
// caller.
Enemy* EnemySpawnPoint::DynamicSpawnEnemy(std::string_view key, int level, Vec3 position) {
  Enemy* enemy = TakeFromPool(FindRow<CharacterData>(key));
  if (!enemy) return nullptr;
  enemy->Initialize(level);
  WarpOntoMesh(*enemy, position);
  enemy->SetUntouchable(true);
  return enemy;
}

}  // namespace grimvale
