/*
 * Keeps the records of one type in a list with an index by key, and passes changes on to the
 * player's gateway. LoadData comes first, since it supplies the gateway without which the writing
 * methods only log an error. Set changes the list and then sends the write, while AsyncSet changes
 * the list only once the write has succeeded.
 */
#include "game/services/saves/CloudRelatedDataHandler.h"

#include "game/services/saves/CloudSaveManager.h"

namespace grimvale {

Task<> RecordHandler::LoadData(std::shared_ptr<CloudSaveManager> gateway, OnLoaded onLoaded) {
  cloudSaveManager = gateway;
  // If the load throws, the old list and index stay, but the new gateway is already in use.
  data = co_await gateway->LoadAllData(type);
  IndexKeys();
  if (onLoaded) onLoaded(TypeName());
}

void RecordHandler::IndexKeys() {
  positions.clear();
  // The first of two equal keys wins: A, B, A gives A position 0 and B position 1.
  for (size_t i = 0; i < data.size(); i++) positions.try_emplace(data[i]->KEY, i);
}

RecordHandler::Record RecordHandler::GetWithKey(std::string_view key) const {
  const auto found = positions.find(key);
  return found == positions.end() ? nullptr : data[found->second];
}

bool RecordHandler::HasGateway() const {
  if (!cloudSaveManager) LogError("CloudSaveManager is not initialized in {}{}", TypeName(), reinterpret_cast<uintptr_t>(this));
  return cloudSaveManager != nullptr;
}

bool RecordHandler::CloudCheckUpAllPass(const SaveRecord* record) const {
  if (!HasGateway()) return false;
  if (!record) {
    LogError("Data is null in {}, if you want to remove data, use Remove method.", TypeName());
  } else if (typeid(*record) != type.type) {
    LogError("saving data type is not matching, expected: {}, actual: {}", TypeName(), engine::TypeName(typeid(*record)));
  } else if (record->KEY.empty()) {
    LogError("Data key is null or empty in {}", TypeName());
  } else if (Contains(record->KEY, "/")) {
    LogError("Data key \"{}\" holds a \"/\" in {}", record->KEY, TypeName());
  } else {
    return true;
  }
  return false;
}

void RecordHandler::Place(Record record) {
  // For a new key the size is the index it is about to get: with three records it gets 3 and is
  // appended. A known key has its record replaced where it stands.
  const auto [found, added] = positions.try_emplace(record->KEY, data.size());
  (added ? data.emplace_back() : data[found->second]) = std::move(record);
}

void RecordHandler::Inherit(SaveRecord& record) const {
  // Members the record already carries are not overwritten.
  if (!record.unknownMembers.Members().empty()) return;
  if (const Record old = GetWithKey(record.KEY); old && old.get() != &record) record.unknownMembers = old->unknownMembers;
}

void RecordHandler::Set(Record record) {
  if (!CloudCheckUpAllPass(record.get())) return;
  // Has to come before Place, which drops the old record that the members are copied from.
  Inherit(*record);
  Place(record);
  Guarded(TypeName(), [&] { cloudSaveManager->SaveData(type, *record); });
}

Task<> RecordHandler::AsyncSet(Record record) {
  if (!CloudCheckUpAllPass(record.get())) co_return;
  Inherit(*record);
  try {
    co_await cloudSaveManager->AsyncSet(type, *record);
    Place(record);
  } catch (const std::exception& error) {
    // The failure ends here: the caller sees a finished task, and the list keeps the old record.
    LogError("Async save failed for {} with key '{}': {}", TypeName(), record->KEY, error.what());
  }
}

Task<> RecordHandler::AsyncSaveDirectlyToField(Record record, Json value, std::string fieldPath) {
  if (!CloudCheckUpAllPass(record.get())) co_return;
  Inherit(*record);
  // The list takes the whole record, though only the one field is written. Unlike in AsyncSet, a
  // failed write reaches the caller.
  Place(record);
  co_await cloudSaveManager->AsyncSaveDataDirectlyToField(*record, value, fieldPath);
}

void RecordHandler::Remove(Record record) {
  if (!cloudSaveManager) return LogError("CloudSaveManager is not initialized in {}", TypeName());
  if (!record) return;
  // Erasing shifts the later records, so their positions are worked out again.
  if (std::erase(data, record) > 0) IndexKeys();
  Guarded(TypeName(), [&] { cloudSaveManager->RemoveData(*record); });
}

void RecordHandler::RemoveAll() {
  if (!HasGateway()) return;
  positions.clear();
  // The list is emptied first, and the exchanged copy keeps the records alive while their removals
  // are sent.
  for (const Record& record : std::exchange(data, {})) Guarded(TypeName(), [&] { cloudSaveManager->RemoveData(*record); });
}

}  // namespace grimvale
