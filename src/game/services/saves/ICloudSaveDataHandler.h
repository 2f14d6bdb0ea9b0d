#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

class CloudSaveManager;

/// Keeps the loaded records of one type, and is the only place where they enter or leave memory.
class ICloudSaveDataHandler {
 public:
  using Record = std::shared_ptr<SaveRecord>;
  using OnLoaded = std::function<void(const std::string& typeName)>;

  virtual ~ICloudSaveDataHandler() = default;

  virtual const std::type_info& Type() const = 0;
  virtual const std::string& TypeName() const = 0;
  /// Replaces the records by those of the database. A failed read fails the task and reports nothing.
  virtual engine::Task<> LoadData(std::shared_ptr<CloudSaveManager> gateway, OnLoaded onLoaded) = 0;
  virtual Record GetWithKey(std::string_view key) const = 0;
  virtual std::vector<Record> GetAll() const = 0;
  virtual void Set(Record record) = 0;
  virtual engine::Task<> AsyncSet(Record record) = 0;
  virtual engine::Task<> AsyncSaveDirectlyToField(Record record, engine::Json value, std::string fieldPath) = 0;
  virtual void Remove(Record record) = 0;
  virtual void RemoveAll() = 0;
};

}  // namespace grimvale
