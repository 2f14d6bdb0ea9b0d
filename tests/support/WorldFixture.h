#pragma once

#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "support/GameFixture.h"

namespace grimvale {

/// A new player, standing in his first home.
class WorldFixture : public GameFixture {
 protected:
  WorldFixture() {
    StartClock();
    PlayerSaveData::NewSave()->Store();
    Spawn(R"({"AbilityManager": {}, "PoolingSystem": {}, "AttackManager": {}})");
    scene.Instantiate("GameCamera");
    Launch();
  }

  /// Begins the level flow from the save.
  void Launch() {
    LevelManager::BuildHero();
    levels.Initialize();
    FinishBuild();
  }
  void Enter(std::string_view key) {
    levels.BuildArea(*FindRow<AreaData>(key), true);
    FinishBuild();
  }
  void FinishBuild() {
    EXPECT_TRUE(RunUntil([&] { return levels.MapIsReady; }));
  }
  void StandAt(Vec3 place, float seconds = 0.1f) {
    HeroPlayer::instance->WarpTo(place);
    RunFor(seconds);
  }

  std::string Here() const { return levels.CurrentAreaData->Key; }
  static PlayerSaveData& Player() { return *PlayerSaveData::GetPlayerSaveData(); }
  static LevelReferences& Places() { return *LevelReferences::instance; }

  LevelManager& levels = *scene.Instantiate("Levels").GetComponent<LevelManager>();
};

}  // namespace grimvale
