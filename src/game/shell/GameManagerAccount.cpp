#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/data/saves/BattlePassRewardSaveData.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/SaveHandler.h"
#include "game/shell/GameManager.h"

namespace grimvale {
namespace {

constexpr int kStarterPiece = 9;

void StoreIdentifier(Scene& scene, const std::string& guid) {
  scene.Get<Preferences>().SetString(GameManager::USERGUID, guid);
  scene.Get<Preferences>().Flush();
}

}  // namespace

std::string GameManager::SetPlayerPrefGUID() {
  std::string guid = GetScene().Get<Preferences>().GetString(USERGUID);
  if (guid.empty()) StoreIdentifier(GetScene(), guid = Rng().Guid());
  guidText->SetText(guid);
  return guid;
}

void GameManager::CreateNewSave() {
  HeroSaveData::UnlockHero(0);
  if (const auto piece = ItemSystem::GetNewEquipment(kStarterPiece, 0, 0, 1, false, false)) piece->EquipToGrid(0, 0, 0);
}

void GameManager::ResetAccount() {
  SaveHandler::Instance()->RemoveAll<EndGameSaveData>();
  SaveHandler::Instance()->RemoveAll<BattlePassRewardSaveData>();
  PlayerSaveData::GetPlayerSaveData()->SeasonReset();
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
    StoreIdentifier(GetScene(), targetUDID);
    LogInfo("Cloned user {} to {} in test DB and set PlayerPrefs.", sourceUDID, targetUDID);
  }
  OnSaveDataCloned.Raise();
}

}  // namespace grimvale
