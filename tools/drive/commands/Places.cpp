/*
 * Changes the area, tier, hero or level. The hero commands save the position first, as the hero is
 * built or changed in between, and then warp whichever HeroPlayer is the instance by then back to
 * it.
 */
#include "drive/Command.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

DRIVE_COMMAND(area, "KEY: builds that area") { driver.BuildArea(words.Rest()); }

DRIVE_COMMAND(tier, "N: sets the world's tier, for the next area") { LevelManager::instance->SetTier(words.Integer()); }

DRIVE_COMMAND(hero, "ID: unlocks that hero and changes to him") {
  const int id = words.Integer();
  const Vec3 place = HeroPlayer::instance->Position();
  HeroSaveData::UnlockHero(id);
  LevelManager::instance->ChangeHero(id);
  HeroPlayer::instance->WarpTo(place);
  driver.Frames(2);
}

DRIVE_COMMAND(level, "N: sets the hero's level") {
  const Vec3 place = HeroPlayer::instance->Position();
  const auto hero = HeroSaveData::GetHeroSaveData(PlayerSaveData::GetPlayerSaveData()->SelectedHero);
  hero->currentLevel = words.Integer();
  // The level is stored before BuildHero, so that the hero is built after the save holds it.
  hero->Store();
  LevelManager::BuildHero();
  HeroPlayer::instance->WarpTo(place);
  driver.Frames(2);
}

}  // namespace grimvale
