/*
 * Plays the enemy groups that fit the current area as numbered waves and decides when the quest is
 * won. StartWave sends the group at currentWave, and a handler on each enemy takes it off
 * spawnedEnemies when it dies. One mode moves on when the list is empty, the other when a timer
 * runs out. Both win only with no wave left and nobody listed.
 */
#include "game/world/modes/GameMode_WaveBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/EnemyGroupData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr float kPortalDistance = 6;

}  // namespace

REGISTER_CLASS(GameMode_ClearWaves);
REGISTER_CLASS(GameMode_SurviveWaves);

void GameMode_WaveBase::QuestStart() {
  GameModeBase::QuestStart();
  currentWave = 0;
  spawnedEnemies.clear();
  const AreaData* area = LevelManager::CurrentArea();
  // Without a current area no row passes the filter, so the list stays empty.
  waveGroupDatas = FilterRows<EnemyGroupData>([&](const EnemyGroupData& row) { return area && row.IsValidForArea(area->Key); });
  StartWave();
}

void GameMode_WaveBase::StartWave() {
  if (currentWave >= WaveCount()) return;
  ShowWaveCounter();
  StartRoutine(SpawnWave(waveGroupDatas[currentWave]));
}

// The index counts from 0, so the first of ten waves reads "Wave 1/10".
void GameMode_WaveBase::ShowWaveCounter() { missionText->SetText(fmt::format("Wave {}/{}", currentWave + 1, WaveCount())); }

void GameMode_WaveBase::SetEnemyInitState(Enemy& enemy) {
  enemy.OnDeathEvent.Subscribe(this, [this, &enemy] {
    // Enemies come from a pool and may be used again, so an old subscription must not remain to
    // fire at a later death.
    enemy.OnDeathEvent.UnsubscribeAll(this);
    // Taken off before OnEnemyDeath, which relies on an empty list to recognise the last death.
    std::erase_if(spawnedEnemies, [&](const Enemy* listed) { return listed == &enemy; });
    if (IsActiveAndEnabled()) OnEnemyDeath(enemy);
  });
}

void GameMode_WaveBase::CompleteIfAllAreBeaten() {
  if (questInProgress && spawnedEnemies.empty() && currentWave >= WaveCount()) QuestComplete();
}

void GameMode_WaveBase::QuestComplete() {
  // Cleared first, so that CompleteIfAllAreBeaten cannot complete the quest twice.
  questInProgress = false;
  const GameModeCompleteEvent reward = LevelManager::CurrentArea()->GetGameModeCompleteEvent();
  if (reward == GameModeCompleteEvent::UnlockExitPoint) InvokeUnlockExitPoint.Raise();
  if (reward == GameModeCompleteEvent::SpawnReturnPortal) {
    const HeroPlayer& hero = *HeroPlayer::instance;
    LevelManager::instance->SpawnReturnPortal(
        NavmeshUltility::GetValidNavmeshPointAroundDonut(hero.Position(), kPortalDistance, hero.GetAgent()));
  }
  OnQuestCompleted.Raise();
}

// Of three enemies only the third death gets past the check. After the last wave StartWave does
// nothing and the completion check wins the quest.
void GameMode_ClearWaves::OnEnemyDeath(Enemy&) {
  if (!spawnedEnemies.empty()) return;
  currentWave++;
  if (questInProgress) StartWave();
  CompleteIfAllAreBeaten();
}

void GameMode_SurviveWaves::Describe(Schema<GameMode_SurviveWaves>& schema) {
  schema.Extends<GameModeBase>();
  schema.Field("fillRing", &GameMode_SurviveWaves::fillRing);
}

void GameMode_SurviveWaves::QuestStart() {
  // The ring is set up before the base call, because that starts a wave and hides the ring if
  // there is none; the other order would show it again.
  fillRing->Object().SetActive(true);
  fillRing->SetFillAmount(0);
  timeElapsed = 0;
  GameMode_WaveBase::QuestStart();
}

void GameMode_SurviveWaves::StartWave() {
  if (currentWave >= WaveCount()) fillRing->Object().SetActive(false);
  GameMode_WaveBase::StartWave();
}

void GameMode_SurviveWaves::Update() {
  if (!questInProgress || currentWave >= WaveCount()) return;
  const auto interval = static_cast<float>(waveGroupDatas[currentWave]->SpawnInterval);
  timeElapsed += DeltaTime();
  // With an interval of 20 seconds, 5 elapsed fill a quarter of the ring.
  if (timeElapsed < interval) return fillRing->SetFillAmount(timeElapsed / interval);
  timeElapsed = 0;
  currentWave++;
  StartWave();
  // Needed when the last interval runs out with nobody left alive, as no further death would then
  // trigger the check.
  CompleteIfAllAreBeaten();
}

}  // namespace grimvale
