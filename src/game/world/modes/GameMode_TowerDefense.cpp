/*
 * Sends robots towards the origin at a fixed interval, whether or not the earlier ones are beaten.
 * Update calls StartWave each frame of the quest, and StartWave itself decides whether a wave is
 * due. The quest is lost when the tower's event reports its destruction.
 */
#include "game/world/modes/GameMode_TowerDefense.h"

#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/modes/MapProp_TowerDefense.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {
namespace {

constexpr float kInnerRing = 15, kOuterRing = 50;

}  // namespace

REGISTER_CLASS(GameMode_TowerDefense);

void GameMode_TowerDefense::Describe(Schema<GameMode_TowerDefense>& schema) {
  schema.Extends<GameModeBase>();
  schema.Field("gearRobotSpawnInterval", &GameMode_TowerDefense::gearRobotSpawnInterval);
  schema.Field("MaxWave", &GameMode_TowerDefense::MaxWave);
}

// The division drops the remainder: wave 0 gives 0 and is raised to 1, waves 1 to 5 give 1, wave 6
// gives 2, and from wave 21 on it stays at 5.
int GameMode_TowerDefense::SpawnRobotCount(int wave) { return std::clamp((wave + 4) / 5, 1, 5); }

void GameMode_TowerDefense::Enabled() {
  GameMode_WaveBase::Enabled();
  Listen(MapProp_TowerDefense::OnTowerDestroyed, &GameMode_TowerDefense::QuestFail);
}

void GameMode_TowerDefense::Update() {
  if (questInProgress) StartWave();
}

void GameMode_TowerDefense::StartWave() {
  // Most calls end here, as the interval has not passed yet or the last wave is out.
  if (Now() <= lastGearRobotSpawnTime + gearRobotSpawnInterval || currentWave >= MaxWave) return;
  ShowWaveCounter();
  lastGearRobotSpawnTime = Now();
  for (int left = SpawnRobotCount(currentWave); left > 0; left--) SpawnRobot();
  // Raised only after the spawning, because count, level and headline all read it: the wave with
  // index 3 brings robots of level 6.
  currentWave++;
}

void GameMode_TowerDefense::SpawnRobot() {
  const Vec3 tower(0.f);
  const Vec3 position = NavmeshUltility::GenerateRandomPointAroundDonut(tower, kInnerRing, kOuterRing, nullptr);
  Enemy* robot = EnemySpawnPoint::DynamicSpawnEnemy("AbyssMech", GetLevel(), position);
  // A robot that cannot be made is logged and left out, and the rest of the wave still comes.
  if (!robot) return LogError("The tower's robot, \"AbyssMech\", cannot be made.");
  robot->Object().LookAt(tower);
  robot->SetUntouchable(false);
  robot->SetToAlert(false);
  SetEnemyInitState(*robot);
  spawnedEnemies.emplace_back(robot);
}

void GameMode_TowerDefense::QuestFail() {
  // Lets the defeat through once, and not at all after the quest has ended.
  if (!std::exchange(questInProgress, false)) return;
  HeroPlayer::instance->Object().SetActive(false);
  LevelManager::instance->ShowGameOverView(false);
}

}  // namespace grimvale
