/*
 * Turns operations on one player's saves into requests to the backend. An Initialize method sets
 * the database and the identifier, and AddressOf builds each path from them. Writes that nobody
 * waits for go through Post, which sends them or, during a hold, queues them; awaited writes go
 * out under the black screen unless writes are suspended. ReleaseWrites empties the queue into the
 * tree of the identifier it is given. Reads are never queued.
 */
#include "game/services/saves/CloudSaveManager.h"

#include "backend/Patience.h"
#include "game/interface/UIController.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/RecordType.h"

namespace grimvale {
namespace {

using backend::Operation;

// A "/" would add a level to the path and an empty name would drop one, so either would reach
// another node.
void RequireNodeName(std::string_view what, const std::string& name) {
  if (name.empty() || Contains(name, "/")) throw std::invalid_argument(fmt::format("\"{}\" cannot be {}", name, what));
}

Task<> WriteUnderBlackScreen(backend::Address address, std::string json) {
  // A field written without a value is logged with nothing after the colon, so that the line does not read as a stored text.
  LogInfo("Saving data to: {} with value: {}", address.path, json == "null" ? "" : json);
  UIController::ShowGeneralBlackScreen(true);
  try {
    co_await Cloud::Get().Ask({Operation::Write, std::move(address), std::move(json)});
  } catch (...) {
    UIController::ShowGeneralBlackScreen(false);
    // The screen is lowered on both ways out, and the caller still gets the error.
    throw;
  }
  UIController::ShowGeneralBlackScreen(false);
}

}  // namespace

void CloudSaveManager::Initialize(const std::string& guid, const CloudDatabaseSetting* cloudDatabaseSetting) {
  // On either early return the root is not set, so a new gateway goes on throwing in AddressOf.
  if (!cloudDatabaseSetting) return LogError("CloudSaveManager initialize failed, cloudDatabaseSetting is null");
  LogInfo("InitCloudSaveMgr");
  if (cloudDatabaseSetting->databaseURL.empty()) {
    return LogError("CloudSaveManager initialize failed, cloudDatabaseSetting.databaseURL should not be empty.");
  }
  if (cloudDatabaseSetting->testDatabaseURL.empty()) {
    LogInfo("can't find cloudDatabaseSetting.testDatabaseURL in editor, will use cloudDatabaseSetting.databaseURL instead.");
  }
  root = backend::Address{cloudDatabaseSetting->databaseURL, ""};
  userGuid = guid;
}

void CloudSaveManager::InitializeWithCustomUrl(const std::string& guid, const std::string& databaseUrl) {
  root = backend::Address{databaseUrl, ""};
  userGuid = guid;
  // No client keeps a local copy of what it reads, so there is nothing to switch off.
  Cloud::Get().Client().Send(
      {Operation::Ready}, [databaseUrl](const backend::Reply&) { LogInfo("Cloud persistence disabled for: {}", databaseUrl); });
}

// For the identifier "abc" and "x/y" below it, the path is "users/abc/x/y". With nothing below, it
// is "users/abc/", whose length ReleaseWrites uses as the prefix to cut off.
backend::Address CloudSaveManager::AddressOf(const std::string& below) const {
  if (!root) throw std::logic_error("CloudSaveManager has no database");
  RequireNodeName("a player identifier", userGuid);
  return {root->database, "users/" + userGuid + "/" + below};
}

backend::Address CloudSaveManager::AddressOf(const SaveRecord& data) const {
  RequireNodeName("a record's key", data.KEY);
  return AddressOf(data.GetSavePath());
}

void CloudSaveManager::Post(backend::Request request) const {
  held ? held->push_back(std::move(request)) : Cloud::Get().Post(std::move(request));
}

void CloudSaveManager::ReleaseWrites(const std::string& guid) {
  // Measured before the identifier changes, because the queued paths still start with the old one.
  // From "users/ab/x/y" 9 characters are cut, and "x/y" is put under the new identifier.
  const size_t oldPrefix = AddressOf("").path.size();
  userGuid = guid;
  // The exchange ends the hold before the loop, so Post sends the requests instead of queueing
  // them again. Without a hold there is nothing to send, and only the identifier changes.
  for (backend::Request& request : std::exchange(held, {}).value_or(std::vector<backend::Request>())) {
    request.address = AddressOf(request.address.path.substr(oldPrefix));
    Post(std::move(request));
  }
}

void CloudSaveManager::SuspendWrites() {
  // The queue must exist before awaited writes are diverted to Post, which would otherwise send
  // them.
  HoldWrites();
  suspended = true;
}

void CloudSaveManager::ResumeWrites() {
  suspended = false;
  // With the same identifier the paths come out unchanged, and the writes leave in the order they
  // were made.
  ReleaseWrites(userGuid);
}

Task<> CloudSaveManager::WriteAwaited(backend::Address address, std::string json) const {
  // The caller's wait ends here with the write only queued. A plain hold does not divert awaited
  // writes; they are still sent directly.
  if (suspended) co_return Post({Operation::Write, std::move(address), std::move(json)});
  co_await WriteUnderBlackScreen(std::move(address), std::move(json));
}

void CloudSaveManager::SaveData(const RecordType& type, const SaveRecord& data) const {
  Post({Operation::Write, AddressOf(data), type.Write(data).Dump()});
}

// Not a coroutine itself: the record is turned into text before the task is returned, so later
// changes to it are not part of this write, and a bad key throws at the call.
Task<> CloudSaveManager::AsyncSet(const RecordType& type, const SaveRecord& data) const {
  return WriteAwaited(AddressOf(data), type.Write(data).Dump());
}

Task<> CloudSaveManager::AsyncSaveDataDirectlyToField(const SaveRecord& data, const Json& value, const std::string& field) const {
  backend::Address address = AddressOf(data);
  address.path += "/" + field + "/";
  return WriteAwaited(std::move(address), value.Dump());
}

void CloudSaveManager::RemoveData(const SaveRecord& data) const {
  const backend::Address address = AddressOf(data);
  LogInfo("Removing data from: {}", address.path);
  // Deletions share the queue with the writes, so a hold keeps their order.
  Post({Operation::Delete, address});
}

// The type is taken by value, so that it lasts through the wait. A blank record made from it
// supplies the category's name.
Task<std::vector<std::shared_ptr<SaveRecord>>> CloudSaveManager::LoadAllData(RecordType type) const {
  const backend::Address address = AddressOf(type.create()->GetCategoryName());
  Json category;
  try {
    category = co_await Cloud::Get().Ask({Operation::Read, address});
  } catch (const CloudError& error) {
    // What passes with time is waited out, and said once by the save store, not for every category.
    if (!backend::PassesWithTime(error.status)) LogError("Error loading data: {}", error.what());
    // Only a refusal is turned into a DamagedRecord; other failures, such as those that pass with
    // time, go on unchanged for the caller to tell apart.
    if (error.status != backend::Status::Refused) throw;
    throw DamagedRecord(fmt::format("The stored {} cannot be read: {}", type.description.name, error.what()));
  } catch (const DataError& error) {
    LogError("Error loading data: {}", error.what());
    throw DamagedRecord(fmt::format("The stored {} at {} cannot be read: {}", type.description.name, address.path, error.what()));
  }
  std::vector<std::shared_ptr<SaveRecord>> records;
  // Nothing stored is no error: the player simply has no records of this type.
  if (category.IsNull()) co_return records;
  if (!category.IsObject()) {
    throw DamagedRecord(fmt::format("The stored {} at {} is damaged: it holds {} where its records belong", type.description.name,
                                    address.path, Excerpt(category)));
  }
  // An exception from one record ends the whole load; no partial list is returned.
  for (const auto& [key, node] : category.Members()) records.push_back(type.Read(key, node));
  co_return records;
}

Task<> CloudSaveManager::CheckPlayerNode() const {
  const backend::Address address = AddressOf("");
  const Json node = co_await Cloud::Get().Ask({Operation::Read, address});
  // A player with nothing stored passes as well; only a value such as a number or a text in the
  // node's place throws.
  if (node.IsNull() || node.IsObject()) co_return;
  throw DamagedRecord(
      fmt::format("The save at {} is damaged: it holds {} where the player's records belong", address.path, Excerpt(node)));
}

}  // namespace grimvale
