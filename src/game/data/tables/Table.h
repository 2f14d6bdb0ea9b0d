#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

/// How the rows of one table are made, read and written.
struct RowType {
  /// Exists for every record that AllTables.cpp lists.
  template <class T>
  static const RowType& Of();

  std::string name;
  std::unique_ptr<IGameData> (*make)();
  /// False for a name that is no column. Throws a DataError for a value of the wrong type.
  bool (*readCell)(IGameData& row, const engine::JsonMember& cell);
  engine::Json (*write)(const IGameData& row);
};

/// The rows of one record type, in file order.
class Table {
 public:
  explicit Table(const RowType& type) : type(type) {}

  /// Throws a DataError unless it is given an array of objects. A wrong cell is logged as an error and keeps its default.
  void AddRows(const engine::Json& rowList);
  const IGameData* Find(int id) const;
  /// The empty key finds nothing.
  const IGameData* Find(std::string_view key) const;
  const std::vector<std::unique_ptr<const IGameData>>& Rows() const { return rows; }
  /// The places of the cells that were skipped because no column has their name.
  const std::vector<std::string>& UnknownCells() const { return unknownCells; }

  const RowType& type;

 private:
  void AddRow(const engine::Json& cells);

  std::vector<std::unique_ptr<const IGameData>> rows;
  std::unordered_map<int, const IGameData*> byID;
  engine::StringMap<const IGameData*> byKey;
  std::vector<std::string> unknownCells;
};

}  // namespace grimvale
