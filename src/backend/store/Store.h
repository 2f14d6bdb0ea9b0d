#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend {

/// A store that cannot be opened, read or written. Its text is fit to be shown to a player.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Texts by key, in named spaces: all that the service asks of a database. Keys are UTF-8 and compare by their bytes.
class Transaction {
 public:
  struct Row {
    std::string key, value;
  };

  virtual std::optional<std::string> Get(const std::string& space, const std::string& key) = 0;
  virtual void Put(const std::string& space, const std::string& key, const std::string& value) = 0;
  /// The rows from `from` up to, but without, `to`, in key order.
  virtual std::vector<Row> GetRange(const std::string& space, const std::string& from, const std::string& to) = 0;
  virtual void Erase(const std::string& space, const std::string& key) = 0;
  virtual void EraseRange(const std::string& space, const std::string& from, const std::string& to) = 0;

 protected:
  ~Transaction() = default;
};

/// Where the service keeps all of its state. One thread uses it at a time.
class Store {
 public:
  enum class Access { ReadOnly, ReadWrite };

  virtual ~Store() = default;

  /// Runs `body` as if nobody else used the database, and keeps all of its changes or, when anything throws, none. A store that
  /// other processes share may run it again after a conflict, so it must be repeatable. Throws a StoreError on failure.
  virtual void Transact(Access access, const std::function<void(Transaction&)>& body) = 0;
};

}  // namespace backend
