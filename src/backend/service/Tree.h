#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

class Transaction;

/// A path or a value that no tree can hold. Nothing has been changed.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One JSON tree, kept as rows of a store. A write becomes one row, keyed by its path, so storing a record costs the same in a
/// tree of any size. No row lies below another: a write into a stored object first splits that into a row for each member.
/// Children are listed by name, whole numbers first and by value. Arrays are plain values, without addressable children.
class Tree {
 public:
  Tree(Transaction& rows, std::string database) : rows(rows), space(std::move(database)) {}

  /// The node's JSON, or "null".
  std::string Read(std::string_view path) const;
  /// Replaces the node; "null" deletes it. A branch goes with its last child.
  void Write(std::string_view path, std::string_view json);

 private:
  Transaction& rows;
  std::string space;
};

}  // namespace backend
