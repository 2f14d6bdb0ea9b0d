#pragma once

#include "engine/scene/Schema.h"
#include "game/services/Engine.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

/// What the store needs to know of a record class.
struct RecordType {
  template <class T>
  static RecordType Of() {
    return {typeid(T), ClassOf<T>(), []() -> std::shared_ptr<SaveRecord> { return std::make_shared<T>(); }};
  }

  /// The record of a node; null, with a warning, when the node is no object. A member of the wrong type keeps its default.
  std::shared_ptr<SaveRecord> Read(const std::string& key, const Json& node) const;
  Json Write(const SaveRecord& record) const { return description.Write(dynamic_cast<const void*>(&record)); }

  const std::type_info& type;
  const ClassInfo& description;
  std::shared_ptr<SaveRecord> (*create)();
};

}  // namespace grimvale
