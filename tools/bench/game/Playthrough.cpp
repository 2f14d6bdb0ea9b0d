/*
 * Brings a new game to the point where a measurement can start, and sets up its fighters. The
 * constructor drives the interface step by step, each wait ending only when the screen it needs
 * has come or gone. Spawn relies on a hero and a level being there, so an area must have been
 * built.
 */
#include "bench/game/Playthrough.h"

#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {

Playthrough::Playthrough(const Path& dataFolder, Int2 window) : driver({dataFolder, "", kDefaultNow}, window) {
  driver.Until([&] { return !driver.FindAll("StartButton").empty(); });
  driver.Tap(driver.PressPoint("StartButton"));
  driver.Until([&] { return driver.FindAll("SplashScreen").empty(); });
  driver.SkipTutorial();
  driver.Wait(1);
}

Enemy& Playthrough::Spawn(std::string_view key, float nearest, float furthest) {
  const HeroPlayer& hero = *HeroPlayer::instance;
  const Vec3 point = NavmeshUltility::GenerateRandomPointAroundDonut(hero.Position(), nearest, furthest, hero.GetAgent());
  Enemy& enemy = *EnemySpawnPoint::DynamicSpawnEnemy(key, LevelManager::GetCalculatedAreaLevel(), point);
  enemy.SetToAlert(false);
  return enemy;
}

void Toughen(GameActor& actor) {
  // The maximum is raised first, so that the health is not set above it.
  for (const Symbol tag : {StringConst::MaxHealth, StringConst::Health}) actor.GetStat(tag).SetBaseValue(1'000'000);
}

}  // namespace grimvale
