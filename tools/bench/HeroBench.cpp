#include "bench/Budget.h"
#include "common/TempFolder.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/progression/items/ItemSystem.h"
#include "game/shell/Game.h"
#include "game/shell/GameManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// A hero at home with ten pieces, which is about a full grid, and an item in every slot.
MEASURE(HeroRebuild) {
  const TempFolder folder;
  Game game({folder.path});
  game.Begin();
  for (int frame = 0; frame < 120; frame++) game.scene.Step(kPhysicsStep);
  GameManager::Instance->LoadCloudSaveData();
  while (!LevelManager::instance || !LevelManager::instance->MapIsReady) game.scene.Step(kPhysicsStep);

  for (const int id : {0, 1, 6, 7, 8, 9, 21, 23, 25})
    ItemSystem::GetNewEquipment(id, 0, 2, 1, false, false)->EquipToGrid(0, 0, 0);
  using enum EquipmentPosition;
  for (const auto& [id, slot] : {std::pair{100, Head}, {200, Body}, {300, Feet}, {350, Hands}, {400, Necklace}, {500, Pet}})
    ItemSystem::GetNewUniqueEquipment(id, 0, false, false)->SetToEquip(slot, 0);

  Samples rebuilds;
  for (int i = 0; i < 200; i++) {
    rebuilds.TimeThread([] { HeroPlayer::instance->RebuildHero(); });
    game.scene.Step(kPhysicsStep);
  }
  ReportAtMost("rebuilding a fully equipped hero", rebuilds.Median(), 1, "ms");
}

}  // namespace grimvale
