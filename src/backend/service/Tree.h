#pragma once

#include <cstdint>
#include <optional>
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
    /// Of one page of a branch, when more may follow: the path, below the node, of its last row.
    std::optional<std::string> next;
  };

  /// A write, checked and in the form in which it is stored. Making it needs no store, so a large value is read while others
  /// use the store.
  struct Change {
    std::vector<std::string> names;
    /// Empty for a deletion.
    std::string value;
  };

  Found Fetch(std::string_view path) const;
  /// The first rows of a node in key order, from the row that follows the path `after` below it (the first when it is
  /// empty), up to `count` rows or about `bytes`, whichever comes first; at least one. A node that lies within one row is
  /// fetched whole. A child that spans many rows may be split over two pages.
  Found FetchPage(std::string_view path, std::string_view after, size_t count, size_t bytes) const;
  /// The JSON of a page: {"value": the node's JSON as far as the page holds it, "next": where the next page starts, or null}.
  static std::string PageJson(const Found& page);
  /// The node's JSON, or "null".
  std::string Read(std::string_view path) const { return Fetch(path).Json(); }
  /// Replaces the node; "null" deletes it. A branch goes with its last child.
  void Write(std::string_view path, std::string_view json) { Write(Prepare(path, json)); }
  void Write(const Change& change);
  /// The names of a node's children, each once, without reading what they hold (unless the node lies inside one row). Each
  /// name below a branch is a question of the store, so it stops after `most` of them.
  std::vector<std::string> ChildNames(std::string_view path, size_t most = SIZE_MAX) const;
  std::vector<std::string> TopNames() const { return ChildNames(""); }
  /// A JSON array of names. Throws a Refusal when one is not UTF-8.
  static std::string NamesJson(const std::vector<std::string>& names);
  /// Gives a child of the root another name, replacing any that has it.
  void Rename(const std::string& name, const std::string& newName);

  /// The names along a path. Like all of the above it throws a Refusal, before any change, for what no tree can hold.
  static std::vector<std::string> ParsePath(std::string_view path);
  static Change Prepare(std::string_view path, std::string_view json);

 private:
  /// The node, when it lies inside a row, which `keys`, those along its path, then name.
  std::optional<Found> FetchWithin(const std::vector<std::string>& names, const std::vector<std::string>& keys) const;

  Transaction& rows;
  std::string space;
};

}  // namespace backend
