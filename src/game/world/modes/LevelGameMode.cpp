/*
 * Waits for the dungeon to be created and then hands this level's mode template to the dungeon
 * interface, which must exist by then.
 */
#include "game/world/modes/LevelGameMode.h"

#include "engine/scene/Schema.h"
#include "game/world/hud/DungeonUI.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(LevelGameMode);

void LevelGameMode::Describe(Schema<LevelGameMode>& schema) { schema.Field("gameModeUI", &LevelGameMode::gameModeUI); }

void LevelGameMode::Enabled() {
  Listen(LevelManager::OnDungeonCreated, [this] { LevelManager::instance->clonedDungeonUI->SetGameMode(gameModeUI); });
}

}  // namespace grimvale
