#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/store/Store.h"

namespace backend {

/// One JSON tree, kept as rows of a store. A write becomes one row, keyed by its path, so storing a record costs the same in a
/// tree of any size. No row lies below another: a write into a stored object first splits that into a row for each member.
/// Children are listed by name, whole numbers first and by value. Arrays are plain values, without addressable children.
class Tree {
 public:
  Tree(Transaction& rows, std::string database) : rows(rows), space(std::move(database)) {}

  /// The rows that hold a node, taken from the store so that its JSON can be made once the store is free again.
  struct Found {
    /// The node's JSON, or "null". Throws a Refusal when a row is damaged.
    std::string Json() const;
    /// Without making the JSON, where it can.
    bool IsNull() const;
    /// What the rows hold, in all.
    size_t Bytes() const;

    std::vector<Transaction::Row> rows;
    /// When the node lies inside the one row, the names that lead to it there.
    std::vector<std::string> inside;
    /// Where the node's key ends in those of a branch's rows.
    size_t keyLength = 0;
    bool branch = false;
  };

  /// A write, checked and in the form in which it is stored. Making it needs no store, so a large value is read while others
  /// use the store.
  struct Change {
    std::vector<std::string> names;
    /// Empty for a deletion.
    std::string value;
  };

  Found Fetch(std::string_view path) const;
  /// The node's JSON, or "null".
  std::string Read(std::string_view path) const { return Fetch(path).Json(); }
  /// Replaces the node; "null" deletes it. A branch goes with its last child.
  void Write(std::string_view path, std::string_view json) { Write(Prepare(path, json)); }
  void Write(const Change& change);
  /// The names of the root's children, without reading what they hold.
  std::vector<std::string> TopNames() const;
  /// Gives a child of the root another name, replacing any that has it.
  void Rename(const std::string& name, const std::string& newName);

  /// The names along a path. Like all of the above it throws a Refusal, before any change, for what no tree can hold.
  static std::vector<std::string> ParsePath(std::string_view path);
  static Change Prepare(std::string_view path, std::string_view json);

 private:
  Transaction& rows;
  std::string space;
};

}  // namespace backend
