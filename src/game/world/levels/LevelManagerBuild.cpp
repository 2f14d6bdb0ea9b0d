// The steps of an area build. They lie a frame apart, so that the markers made by one have registered before the next.
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/text/StringConst.h"
#include "game/interface/UIController.h"
#include "game/services/TemplateNames.h"
#include "game/world/generators/LevelGenerator.h"
#include "game/world/hud/DungeonUI.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/levels/Markers.h"
#include "game/world/props/AreaSwitcher.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {
namespace {

// Selects the interface layer under which HandOver makes the dungeon UI.
constexpr int kDungeonUILayer = 7;

}  // namespace

// The zero is written again at the end of each frame for as long as holdsTime is set, so another
// system can restart time for part of a frame at most.
void LevelManager::Enabled() {
  // Closing a pausing view restarts time, and such a view may be what began the build.
  Listen(GetScene().On(Phase::FrameEnd), [this] {
    if (holdsTime) GetTime().scale = 0;
  });
}

void LevelManager::BuildArea(const AreaData& area, bool clearAreaProgress) {
  // A FinalizeDungeon still waiting for its next frame would otherwise place the hero and hand
  // over in the middle of this build. The generators are stopped for the same reason: their
  // callback would finish the abandoned area.
  StopAllRoutines();
  for (const auto& generator : levelGenerators) generator->StopAllRoutines();

  // Only the address is kept, so the row has to outlive the level. Building the same area twice in
  // a row makes both pointers equal.
  PreviousAreaData = std::exchange(CurrentAreaData, &area);
  LevelSaveData::CreateNewSave(currentTier, currentAct, area.Key);
  BuildHero();
  OnDungeonCreateStarted.Raise();
  MapIsReady = false;
  holdsTime = true;
  GetTime().scale = 0;
  UIController::SetUIVisibility(HOME, area.IsHome);
  if (clearAreaProgress) ClearAreaProgression();
  TearDownLevel();
  OnDungeonCleared.Raise();

  const bool generated = Trim(area.PrefabPath).empty();
  if (generated) currentAct = area.Act;
  // A blank path, even one of spaces alone, picks index 1, and any other picks index 0. The
  // generator calls DungeonBuilt when it is done, which may be frames later.
  levelGenerators.at(generated ? 1 : 0)->BuildDungeon(area, [this] { DungeonBuilt(); });
}

// Needs a living hero, which BuildArea ensures by calling BuildHero first. HandOver later undoes
// both pauses.
void LevelManager::TearDownLevel() {
  AbilityManager::Instance->PauseTime();
  HeroPlayer::instance->KillDash();
  HeroPlayer::instance->SetPauseState(true);
  PoolingSystem::instance->ClearPool();
  LevelReferences::instance->ClearAllReferences();
  levelContainer->DestroyChildren();
  totalAreaCompletion = 0;
  navMeshSurface->RemoveData();
  GameActorContainer::ForceDestroyAllEnemies();
}

// The routine belongs to this component, so the StopAllRoutines in BuildArea can cancel it.
void LevelManager::DungeonBuilt() { StartRoutine(FinalizeDungeon()); }

Routine LevelManager::FinalizeDungeon() {
  navMeshSurface->Bake();
  co_await NextFrame{};
  OnDungeonNavmeshCreated.Raise();
  SpawnHandCraftedBoss();
  PlaceHero();
  co_await NextFrame{};
  HandOver();
}

// Without a spawn point the error is logged and the boss still appears, at the origin and with the
// rotation it was spawned with.
void LevelManager::SpawnHandCraftedBoss() {
  const AreaData& area = *CurrentAreaData;
  if (!area.HandCrafted || Trim(area.BossPool).empty()) return;
  const BossSpawnPoint* point = LevelReferences::instance->CachedBossSpawnPoint;
  if (!point) LogError("The area {} has no boss spawn point.", area.Key);
  Enemy* boss = EnemySpawnPoint::DynamicSpawnEnemy(area.BossPool, area.AreaLevel, point ? point->Position() : Vec3(0.f));
  if (boss && point) boss->Object().SetRotation(point->Object().Rotation());
}

// A missing start point and a start point without a spawnPoint end the same way: an error and a
// hero at the origin.
void LevelManager::PlaceHero() {
  const StartPoint* start = LevelReferences::instance->startPoint;
  const GameObject* place = start ? start->spawnPoint.Get() : nullptr;
  if (!place) LogError("The area {} has no start point.", CurrentAreaData->Key);
  HeroPlayer::instance->WarpTo(place ? place->Position() : Vec3(0.f));
  if (place) HeroPlayer::instance->Object().SetRotation(place->Rotation());
}

void LevelManager::HandOver() {
  HeroPlayer& hero = *HeroPlayer::instance;
  const auto player = PlayerSaveData::GetPlayerSaveData();
  player->SaveCurrentLocation(*CurrentAreaData, currentTier);
  player->SaveCurrentHealth(hero.GetHealthRemainRatio());
  player->SaveCurrentMana(hero.Final(StringConst::Mana));
  player->SaveCurrentArmor(hero.GetArmorRemainRatio());

  // Made by the first build that gets this far, then reused and only refreshed by later ones.
  if (!clonedDungeonUI) {
    GameObject& layer = UIController::GetRectTransformWithLayer(kDungeonUILayer)->Object();
    clonedDungeonUI = GetScene().Instantiate(named::DungeonUI, {&layer}).GetComponent<DungeonUI>();
  }
  clonedDungeonUI->SetInfo();
  RefreshCompletionText();
  clonedDungeonUI->Object().SetActive(true);

  // Has to be cleared before the scale is set, or the listener in Enabled would put time back to
  // zero at the end of the frame.
  holdsTime = false;
  GetTime().scale = 1;
  hero.SetPauseState(false);
  AbilityManager::Instance->Resume();
  OnDungeonCreated.Raise();
  // A listener may have begun the next build.
  if (holdsTime) return;
  if (CurrentAreaData->Key == "Farm1") ShowRatingView();
  MapIsReady = true;
}

}  // namespace grimvale
