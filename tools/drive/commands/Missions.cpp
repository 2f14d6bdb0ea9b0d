/*
 * Brings about mission, pass, loot, mail and offer events that would otherwise need play. The
 * commands call the game's own save records, managers and views directly, so these must exist
 * already. Some run frames afterwards to let the game go on before the next command.
 */
#include "drive/Command.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/mail/MailBoxView.h"
#include "game/progression/missions/MainMissionPanel.h"
#include "game/progression/offers/RewardWithTimerManager.h"
#include "game/services/Stage.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

DRIVE_COMMAND(quest, "ID: skips forward to that quest of the main line") {
  const int id = words.Integer();
  // The save is fetched anew on each pass, since completing a mission changes it. The loop ends at
  // the wanted id or when there is no mission data left, so an id beyond the last quest does not
  // loop for ever. An id already reached does nothing.
  while (MainMissionSaveData::GetSave()->ID < id && MainMissionSaveData::GetSave()->GetMissionData())
    Stage::GetScene().FindComponent<MainMissionPanel>()->DEBUGCOMPLETEMISSION();
  driver.Frames(1);
}

DRIVE_COMMAND(daily, "done: reaches the objective of each of the day's missions") {
  if (words.Rest() != "done") throw DriveError("expected \"done\"");
  for (const auto& mission : SaveHandler::Instance()->GetAll<DailyMissionSaveData>()) mission->SetToObjectiveReached();
}

DRIVE_COMMAND(pass, "N: adds experience to the monthly pass") {
  PlayerSaveData::GetPlayerSaveData()->AddBattlePassExperience(words.Integer());
}

DRIVE_COMMAND(drop, "unique | legendary [beside UNITS]: lets a random one fall at the hero's feet, or that far to his east") {
  const std::string kind = words.Text();
  // "beside 3" moves the place three units along kRight; without it the offset is zero. This is
  // read before the kind is checked, but an unknown kind still drops nothing.
  const Vec3 place = HeroPlayer::instance->Position() + kRight * (words.Take("beside") ? words.Number() : 0.f);
  if (kind == "unique") return DropItemManager::DropUnique(place);
  if (kind != "legendary") throw DriveError("there is no such drop");
  DropItemManager::DropTetrisEquipment(place, 3);
}

DRIVE_COMMAND(mail, "TITLE | TEXT: puts a letter with 25 gems into the open mail box; the game itself sends none") {
  MailBoxView* box = Stage::GetScene().FindComponent<MailBoxView>();
  if (!box) throw DriveError("the mail box is not open");
  const std::vector<std::string> parts = Split(words.Rest(), '|');
  // Exactly one bar is allowed: "Hello | Take this" gives "Hello" and "Take this" once trimmed,
  // while a second bar makes three parts and is refused.
  if (parts.size() != 2) throw DriveError("expected TITLE | TEXT");
  box->SpawnMail(std::string(Trim(parts[0])), std::string(Trim(parts[1])), CurrencyType::Gem, 25, nullptr);
  driver.Frames(2);
}

DRIVE_COMMAND(offer, "gold | gems | magnet: brings up that offer, as a kill may") {
  const std::string kind(words.Rest());
  RewardWithTimerManager& offers = *RewardWithTimerManager::Instance;
  if (kind == "gold") {
    offers.SpawnGoldReward();
  } else if (kind == "gems") {
    offers.SpawnGemReward();
  } else if (kind == "magnet") {
    offers.SpawnMagnetReward();
  } else {
    throw DriveError("there is no such offer");
  }
  driver.Frames(20);
}

}  // namespace grimvale
