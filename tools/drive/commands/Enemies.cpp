/*
 * Places the asked number of enemies round the hero one by one, makes them elite on request and
 * alerts them, then lets a frame pass before the script's next line.
 */
#include "drive/Command.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/data/tables/EliteData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {

DRIVE_COMMAND(spawn, "KEY N [elite [KEY]]: alerted enemies of the area's level, in a ring round the hero") {
  const std::string key = words.Text();
  const int count = words.Integer();
  const bool elite = words.Take("elite");
  const EliteData* modifier = nullptr;
  // The modifier's key is optional: after a bare "elite", SetAsElite gets null.
  if (elite && !words.IsEmpty()) {
    modifier = FindRow<EliteData>(words.Text());
    if (!modifier) throw DriveError("there is no such elite modifier");
  }
  const HeroPlayer* hero = HeroPlayer::instance;
  if (!hero) throw DriveError("there is no hero yet");

  for (int i = 0; i < count; i++) {
    const Vec3 point = NavmeshUltility::GenerateRandomPointAroundDonut(hero->Position(), 4, 6, hero->GetAgent());
    Enemy* enemy = EnemySpawnPoint::DynamicSpawnEnemy(key, LevelManager::GetCalculatedAreaLevel(), point);
    // The key is first tried here, so with N at 0 an unknown one goes unnoticed.
    if (!enemy) throw DriveError("there is no such enemy");
    // One that spawned as an elite already is left as it is, even when a modifier was named.
    if (elite && !enemy->IsElite) enemy->SetAsElite(modifier);
    enemy->SetToAlert(false);
  }
  driver.Frames(1);
}

}  // namespace grimvale
