#pragma once

#include <memory>

#include "engine/core/Strings.h"
#include "game/data/EngineTypes.h"
#include "game/services/saves/SaveHandler.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

/// The base of a record T whose key is a number.
template <class T>
class NumberedRecord : public SaveRecord {
 public:
  /// The stored record of that number, if any.
  static std::shared_ptr<T> Find(int number) { return SaveHandler::Instance()->GetWithKey<T>(std::to_string(number)); }
  /// A new record of that number, which is not stored yet.
  static std::shared_ptr<T> Make(int number) {
    auto record = std::make_shared<T>();
    record->KEY = std::to_string(number);
    if constexpr (requires { record->ID; }) record->ID = number;
    return record;
  }
  static std::shared_ptr<T> FindOrMake(int number) {
    auto record = Find(number);
    return record ? record : Make(number);
  }
  /// The stored record of that number, which is made and stored first when there is none.
  static std::shared_ptr<T> FindOrStore(int number) {
    auto record = Find(number);
    if (!record) (record = Make(number))->Store();
    return record;
  }

  /// The number in its key; -1 for a key that is none.
  int GetID() const { return engine::ParseInt(KEY).value_or(-1); }
};

}  // namespace grimvale
