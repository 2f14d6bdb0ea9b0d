#pragma once

#include "backend/store/Store.h"

namespace backend {

/// A batch's way to its store that lets it put so many rows, then throws TooMuchAsked. A write below a stored object makes a
/// row of each of its members, so a few bytes of a request can cost the store a row for every member that an earlier one made.
class RowBudget final : public Transaction {
 public:
  RowBudget(Transaction& rows, size_t budget) : rows(rows), left(budget) {}

  std::optional<std::string> Get(const std::string& space, const std::string& key) override { return rows.Get(space, key); }
  std::optional<Row> GetFirst(const std::string& space, std::span<const std::string> keys) override {
    return rows.GetFirst(space, keys);
  }
  void Put(const std::string& space, const std::string& key, const std::string& value) override;
  std::vector<Row> GetRange(const std::string& space, const std::string& from, const std::string& to) override {
    return rows.GetRange(space, from, to);
  }
  void Erase(const std::string& space, const std::string& key) override { rows.Erase(space, key); }
  void EraseRange(const std::string& space, const std::string& from, const std::string& to) override {
    rows.EraseRange(space, from, to);
  }
  size_t NodeBytes(const std::string& space, const std::string& key) override { return rows.NodeBytes(space, key); }
  std::optional<std::string> FirstKey(const std::string& space, const std::string& from, const std::string& to) override {
    return rows.FirstKey(space, from, to);
  }
  void MoveRange(const std::string& space, const std::string& from, const std::string& to, const std::string& prefix,
                 const std::string& newPrefix) override {
    rows.MoveRange(space, from, to, prefix, newPrefix);
  }

 private:
  Transaction& rows;
  size_t left;
};

}  // namespace backend
