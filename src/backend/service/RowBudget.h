#pragma once

#include "backend/store/Store.h"

namespace backend {

/// A batch's way to its store that lets it put so many rows and read so many bytes, then throws TooMuchAsked. A write below a
/// stored object makes a row of each of its members, so a few bytes of a request can cost the store a row for every member that
/// an earlier one made; and a request of a few bytes can make the service read and parse a large row, such as the deletion of a
/// member that a large stored value lacks.
class RowBudget final : public Transaction {
 public:
  RowBudget(Transaction& rows, size_t budget, size_t readBudget) : rows(rows), left(budget), readLeft(readBudget) {}

  std::optional<std::string> Get(const std::string& space, const std::string& key) override {
    auto value = rows.Get(space, key);
    if (value) Count(key.size() + value->size());
    return value;
  }
  std::optional<Row> GetFirst(const std::string& space, std::span<const std::string> keys) override {
    auto row = rows.GetFirst(space, keys);
    if (row) Count(row->key.size() + row->value.size());
    return row;
  }
  void Put(const std::string& space, const std::string& key, const std::string& value) override;
  std::vector<Row> GetRange(const std::string& space, const std::string& from, const std::string& to) override {
    return Counted(rows.GetRange(space, from, to));
  }
  std::vector<Row> GetRangeStart(const std::string& space, const std::string& from, const std::string& to,
                                 size_t count) override {
    return Counted(rows.GetRangeStart(space, from, to, count));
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
  void Count(size_t bytes);
  std::vector<Row> Counted(std::vector<Row> found) {
    size_t bytes = 0;
    for (const Row& row : found) bytes += row.key.size() + row.value.size();
    Count(bytes);
    return found;
  }

  Transaction& rows;
  size_t left;
  size_t readLeft;
};

}  // namespace backend
