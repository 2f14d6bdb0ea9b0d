#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend {

/// What keeps a store from being used. Only an unusable one may come right by itself, so that asking again can help.
enum class StoreFault {
  Unusable,
  /// Its content is damaged, or it is missing where it must exist.
  Damaged,
  /// A newer version of the game wrote it.
  Newer,
  Full,
  ReadOnly,
  /// Another program holds it.
  InUse,
};

/// A store that cannot be opened, read or written. Its text is fit to be shown to a player, and names the file.
struct StoreError : std::runtime_error {
  explicit StoreError(const std::string& why, StoreFault fault = StoreFault::Unusable) : std::runtime_error(why), fault(fault) {}
  StoreFault fault;
};

/// Texts by key, in named spaces: all that the service asks of a database. Keys are UTF-8 and compare by their bytes.
class Transaction {
 public:
  struct Row {
    std::string key, value;
  };

  virtual std::optional<std::string> Get(const std::string& space, const std::string& key) = 0;
  /// The row of the lowest of these keys that is stored. A store whose every question is a trip to another process asks for
  /// them all at once.
  virtual std::optional<Row> GetFirst(const std::string& space, std::span<const std::string> keys) {
    for (const std::string& key : keys)
      if (auto value = Get(space, key)) return Row{key, std::move(*value)};
    return std::nullopt;
  }
  virtual void Put(const std::string& space, const std::string& key, const std::string& value) = 0;
  /// The rows from `from` up to, but without, `to`, in key order.
  virtual std::vector<Row> GetRange(const std::string& space, const std::string& from, const std::string& to) = 0;
  /// The first `count` rows of a range, in key order.
  virtual std::vector<Row> GetRangeStart(const std::string& space, const std::string& from, const std::string& to,
                                         size_t count) = 0;
  virtual void Erase(const std::string& space, const std::string& key) = 0;
  virtual void EraseRange(const std::string& space, const std::string& from, const std::string& to) = 0;
  /// What the keys and values of the row at a key and of the rows below it hold, in bytes.
  virtual size_t NodeBytes(const std::string& space, const std::string& key) = 0;
  /// The lowest key of a range.
  virtual std::optional<std::string> FirstKey(const std::string& space, const std::string& from, const std::string& to) = 0;
  /// Replaces `prefix`, with which every key of the range begins, by one that no other key has.
  virtual void MoveRange(const std::string& space, const std::string& from, const std::string& to, const std::string& prefix,
                         const std::string& newPrefix) = 0;

 protected:
  ~Transaction() = default;
};

// The keys "below" a key are those that go on with a slash. They lie between these two, because '0' follows '/'.
inline std::string FirstBelow(const std::string& key) { return key + '/'; }
inline std::string PastBelow(const std::string& key) { return key + '0'; }

/// Where the service keeps all of its state. One thread uses it at a time.
class Store {
 public:
  enum class Access { ReadOnly, ReadWrite };

  virtual ~Store() = default;

  /// Runs `body` as if no other process used the database, and keeps all of its changes or, when anything throws, none.
  /// Throws a StoreError on failure. It may run `body` a second time when the first run's changes were certainly not kept.
  virtual void Transact(Access access, const std::function<void(Transaction&)>& body) = 0;
};

}  // namespace backend
