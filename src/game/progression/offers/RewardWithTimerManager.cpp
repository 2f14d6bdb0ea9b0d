/*
 * Turns enemy kills into occasional offers. A kill after the interval has run out triggers one
 * weighted roll, which spawns a magnet, gold or gem offer under the parent, or nothing.
 * Separately, each frame shows the time since the last dungeon was created.
 */
#include "game/progression/offers/RewardWithTimerManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/characters/enemies/Enemy.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/magnet/MagnetManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(RewardWithTimerManager);

void RewardWithTimerManager::Describe(Schema<RewardWithTimerManager>& schema) {
  schema.Field("rectTransform", &RewardWithTimerManager::rectTransform);
  schema.Field("playTimeText", &RewardWithTimerManager::playTimeText);
  schema.Field("weightToGetMagnet", &RewardWithTimerManager::weightToGetMagnet);
  schema.Field("weightToGetGolds", &RewardWithTimerManager::weightToGetGolds);
  schema.Field("weightToGetGems", &RewardWithTimerManager::weightToGetGems);
  schema.Field("weightToGetNothing", &RewardWithTimerManager::weightToGetNothing);
  schema.Field("rewardInterval", &RewardWithTimerManager::rewardInterval);
}

void RewardWithTimerManager::Enabled() {
  Listen(Enemy::OnEnemyKilled, &RewardWithTimerManager::OnEnemyKilled);
  Listen(LevelManager::OnDungeonCreated, [this] { areaEnteredTime = Now(); });
}

void RewardWithTimerManager::Update() { playTimeText->SetText(StringExtension::GetDisplayTime(Now() - areaEnteredTime)); }

void RewardWithTimerManager::OnEnemyKilled() {
  // The last time starts at 0, so with the default 240 the first roll needs more than 240 seconds
  // on the clock. A roll that yields nothing uses up the interval too.
  if (Now() <= lastRewardedTime + rewardInterval) return;
  lastRewardedTime = Now();
  RollSpawnRewards();
}

void RewardWithTimerManager::RollSpawnRewards() {
  const int magnet = MagnetManager::IsMagnetActive() ? 0 : weightToGetMagnet;
  // The weights lie end to end. With 50, 50, 1 and 20, a roll of 0 to 49 gives the magnet, 50 to
  // 99 gold, 100 gems, and higher ones nothing. An active magnet weighs 0, so gold then takes 0 to
  // 49 and gems 50.
  const int roll = Rng().Range(0, magnet + weightToGetGolds + weightToGetGems + weightToGetNothing);
  if (roll < magnet) return SpawnMagnetReward();
  if (roll < magnet + weightToGetGolds) return SpawnGoldReward();
  if (roll < magnet + weightToGetGolds + weightToGetGems) SpawnGemReward();
}

void RewardWithTimerManager::Spawn(const char* offer) { GetScene().Instantiate(offer, {rectTransform}); }

}  // namespace grimvale
