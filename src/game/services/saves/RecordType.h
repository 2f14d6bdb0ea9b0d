#pragma once

#include "engine/scene/Schema.h"
#include "game/services/Engine.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

/// A stored record that the game cannot take as it is, so that it must not be replaced either. Its text names the record.
struct DamagedRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The start of a value's JSON, short enough for a message.
std::string Excerpt(const Json& value);

/// What the store needs to know of a record class.
struct RecordType {
  template <class T>
  static RecordType Of() {
    return {typeid(T), ClassOf<T>(), []() -> std::shared_ptr<SaveRecord> { return std::make_shared<T>(); }};
  }

  /// The record of a node. Members that the record's class or that of a record nested in it does not know, such as a newer
  /// game's, stay with the record and are written again with it. Throws a DamagedRecord for a node that is no object, or that
  /// holds a member of the wrong type at any depth.
  std::shared_ptr<SaveRecord> Read(const std::string& key, const Json& node) const;
  Json Write(const SaveRecord& record) const;

  const std::type_info& type;
  const ClassInfo& description;
  std::shared_ptr<SaveRecord> (*create)();
};

}  // namespace grimvale
