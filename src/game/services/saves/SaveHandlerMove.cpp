/*
 * Copies the player's whole tree to another identifier and then switches the device, the store and
 * the gateway over to it, in that order. Writes are held from before the read until the switch or
 * the failure, so that a change made meanwhile is not left behind in the tree being copied.
 */
#include "engine/core/Strings.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudSaveManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

Task<> SaveHandler::CloneSaveDataToNewUID(std::string newUID, std::string email) {
  using backend::Operation;
  LogInfo("Cloning save data to new UID: {}", newUID);
  const std::string oldUID = userGuid, database = cloudSaveManager->databaseReference().value().database;
  // Stands before HoldWrites, so leaving here owes no release.
  if (Trim(oldUID).empty() || Trim(newUID).empty()) co_return;

  cloudSaveManager->HoldWrites();
  try {
    Json tree = co_await Cloud::Get().Ask({Operation::Read, {database, "users/" + oldUID + "/"}});
    // A tree without PlayerSave/Player is not copied; the exception leaves through the handler
    // below, which releases the writes to the old identifier.
    Json* player = tree.Find("PlayerSave") ? tree.Find("PlayerSave")->Find("Player") : nullptr;
    if (!player) throw std::runtime_error("No data found for the old user ID.");
    player->Set("Email", email);
    co_await Cloud::Get().Ask({Operation::Write, {database, "users/" + newUID + "/"}, tree.Dump()});
    Cloud::Get().StoreIdentifier(newUID);
  } catch (...) {
    cloudSaveManager->ReleaseWrites(oldUID);
    throw;
  }
  SetUSERGUID(newUID);
  cloudSaveManager->ReleaseWrites(newUID);
  Cloud::Get().Post({.operation = Operation::HandOver, .identifier = oldUID, .heir = newUID});
  LogInfo("Data cloned from {} to {} and userGuid updated.", oldUID, newUID);
  CloudSaveManager::OnTreeMoved.Raise();
}

}  // namespace grimvale
