#include "backend/Identifiers.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/data/saves/BattlePassRewardSaveData.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/RecordType.h"
#include "game/services/saves/SaveHandler.h"
#include "game/shell/GameManager.h"

namespace grimvale {
namespace {

constexpr int kStarterPiece = 9;

}  // namespace

std::string GameManager::SetPlayerPrefGUID() {
  Cloud& cloud = Cloud::Get();
  backend::Client& client = cloud.Client();
  std::string guid = cloud.StoredIdentifier();
  std::optional<std::string> damage;
  // Only what the file held at launch is doubted: this run chose or was given any identifier that it stored itself. One that
  // names no player, or one that this device does not know while it knows another, is a damaged preference, never a new player:
  // a flipped bit in it would bury the player whom the device holds.
  if (!guid.empty() && !cloud.StoredThisRun()) {
    const bool malformed = !backend::IsPlayerIdentifier(guid);
    if (malformed || (!client.KnowsPlayer(guid) && !client.KeptPlayers().empty())) {
      damage =
          fmt::format("The stored identifier {} {}", Excerpt(Json(guid)), malformed ? "can name no player" : "is unknown here");
      GetScene().Get<Preferences>().KeepDamaged();
      guid.clear();
    }
  }
  if (guid.empty()) {
    // Lost preferences lose no save: the player whom this device holds plays on.
    const std::vector<std::string> kept = client.KeptPlayers();
    const std::string why = damage.value_or("No player's identifier is stored");
    if (!kept.empty()) {
      LogWarning("{}, so {}, who played here last, plays on", why, kept.front());
    } else if (damage) {
      LogWarning("{}, so a new player begins", why);
    }
    cloud.StoreIdentifier(guid = kept.empty() ? Rng().Guid() : kept.front());
  }
  guidText->SetText(guid);
  return guid;
}

Task<> GameManager::LeaveSignedOut() {
  Cloud::Get().StoreIdentifier({});
  UIController::ShowGeneralBlackScreen(true);
  HintViewManager::PlayMessage("You were signed out. Please log in again.");
  co_await GetScene().Delay(2);
  GetScene().RequestQuit();
}

void GameManager::CreateNewSave() {
  HeroSaveData::UnlockHero(0);
  if (const auto piece = ItemSystem::GetNewEquipment(kStarterPiece, 0, 0, 1, false, false)) piece->EquipToGrid(0, 0, 0);
}

void GameManager::ResetAccount() {
  SaveHandler::Instance()->RemoveAll<EndGameSaveData>();
  SaveHandler::Instance()->RemoveAll<BattlePassRewardSaveData>();
  PlayerSaveData::GetPlayerSaveData()->SeasonReset();
  PlayerSaveData::GetPlayerSaveData()->SaveCurrentHealth(1);
}

Task<> GameManager::CloneUserAccountFromLiveToTest(std::string sourceUDID, std::string targetUDID) {
  if (!cloudDatabaseSetting) co_return LogError("CloudDatabaseSetting is not assigned.");
  for (const std::string& id : {sourceUDID, targetUDID}) {
    if (id.empty() || Contains(id, "/")) co_return LogError("\"{}\" cannot be a player identifier", id);
  }
  const Json tree =
      co_await Cloud::Get().Ask({backend::Operation::Read, {cloudDatabaseSetting->databaseURL, "users/" + sourceUDID}});
  if (tree.IsNull()) {
    LogError("Source user data not found in live DB.");
  } else {
    co_await Cloud::Get().Ask(
        {backend::Operation::Write, {cloudDatabaseSetting->testDatabaseURL, "users/" + targetUDID}, tree.Dump()});
    Cloud::Get().StoreIdentifier(targetUDID);
    LogInfo("Cloned user {} to {} in test DB and set PlayerPrefs.", sourceUDID, targetUDID);
  }
  OnSaveDataCloned.Raise();
}

}  // namespace grimvale
