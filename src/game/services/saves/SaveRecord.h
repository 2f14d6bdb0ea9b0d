#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace grimvale {

/// What can be found in the save store by key. Records are shared (make them with std::make_shared), so one that leaves the
/// store stays valid for whoever still holds it.
class ISaveDataInstance : public engine::Tracked, public std::enable_shared_from_this<ISaveDataInstance> {
 public:
  /// The record's name within its category. It names the record's node and is never a described field.
  std::string KEY;
};

/// What has a place in the player's save tree.
class ICloudSavable {
 public:
  virtual ~ICloudSavable() = default;

  /// A fixed text that ends in "/".
  virtual std::string GetCategoryName() const = 0;
  /// The path below the player's node.
  virtual std::string GetSavePath() const = 0;
};

/// The base of every save record. A record class names its category, has a parameterless constructor and lists its stored
/// fields in `static void Describe(engine::Schema<T>&)`.
class SaveRecord : public ISaveDataInstance, public ICloudSavable {
 public:
  std::string GetSavePath() const final { return GetCategoryName() + KEY; }

  /// Puts this record in the store, as its own class, and writes it through.
  void Store();

  /// What a newer game stored in the record and this one does not know, kept so that storing the record again loses nothing.
  engine::Json unknownMembers{engine::Json::Object()};

  /// Brings what was just read from the store into the range the game can work with. Nothing is written until the record is
  /// stored again. Throws a DataError for a record that no game could have written, which refuses the save as damaged.
  virtual void Settle() {}

 protected:
  /// Holds a value read from the store within [low, high], with a warning that names the record and the field when it was not.
  template <class T>
  void HoldWithin(T& value, T low, T high, std::string_view field) const {
    if (value >= low && value <= high) return;
    const T was = value;
    value = value < low ? low : high;
    WarnSettled(field, std::to_string(was), std::to_string(value));
  }
  void WarnSettled(std::string_view field, std::string_view was, std::string_view now) const;
  /// For an id that the tables lack. The record is kept as it is: the game already treats a row that has left a table.
  void WarnNoRow(std::string_view field, std::string_view id) const;
  /// Throws a DataError when a list read from the store is longer than any that the game makes.
  void RefuseLongerThan(size_t most, size_t count, std::string_view list) const;
};

/// Names a record type's category without a record at hand.
struct CollectionNameHelper {
  template <class T>
  static std::string GetCategoryName() {
    return T().GetCategoryName();
  }
};

}  // namespace grimvale
