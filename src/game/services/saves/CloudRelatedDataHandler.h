#pragma once

#include "engine/core/Strings.h"
#include "game/services/saves/ICloudSaveDataHandler.h"
#include "game/services/saves/RecordType.h"

namespace grimvale {

/// All that a handler does, for a record type given at run time.
class RecordHandler : public ICloudSaveDataHandler {
 public:
  explicit RecordHandler(RecordType type) : type(type) {}

  const RecordType& Records() const { return type; }
  const std::type_info& Type() const override { return type.type; }
  const std::string& TypeName() const override { return type.description.name; }
  Task<> LoadData(std::shared_ptr<CloudSaveManager> gateway, OnLoaded onLoaded) override;
  Record GetWithKey(std::string_view key) const override;
  std::vector<Record> GetAll() const override { return data; }
  void Set(Record record) override;
  Task<> AsyncSet(Record record) override;
  Task<> AsyncSaveDirectlyToField(Record record, Json value, std::string fieldPath) override;
  void Remove(Record record) override;
  void RemoveAll() override;

 private:
  bool HasGateway() const;
  bool CloudCheckUpAllPass(const SaveRecord* record) const;
  void Place(Record record);
  void IndexKeys();
  /// A new object in an old record's place still carries what a newer game stored in that record.
  void Inherit(SaveRecord& record) const;

  RecordType type;
  std::shared_ptr<CloudSaveManager> cloudSaveManager;
  std::vector<Record> data;
  // Where each key first stands in the list, so that a save of many records is found in it without a search.
  engine::StringMap<size_t> positions;
};

/// The handler of the records of exactly the class T. It must outlive its tasks.
template <class T>
class CloudRelatedDataHandler final : public RecordHandler {
 public:
  CloudRelatedDataHandler() : RecordHandler(RecordType::Of<T>()) {}
};

}  // namespace grimvale
