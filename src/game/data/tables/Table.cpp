/*
 * Builds a table's rows from JSON through the functions of its RowType. `rows` owns every row, and
 * the two maps hold plain pointers into it for lookup by id and by key.
 */
#include "game/data/tables/Table.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace grimvale {

using namespace engine;

void Table::AddRows(const Json& rowList) {
  if (!rowList.IsArray() || !std::ranges::all_of(rowList.Items(), &Json::IsObject))
    rowList.Fail("a table is an array of objects");
  for (const Json& cells : rowList.Items()) AddRow(cells);
}

void Table::AddRow(const Json& cells) {
  std::unique_ptr<IGameData> row = type.make();
  row->place = cells.Place();
  // Faults are named once the row knows its key.
  std::vector<const JsonMember*> unknown, wrong;
  for (const JsonMember& cell : cells.Members()) {
    try {
      // A null cell keeps the default and is not reported, even if no column has its name.
      if (!cell.value.IsNull() && !type.readCell(*row, cell)) unknown.push_back(&cell);
    } catch (const DataError&) {
      wrong.push_back(&cell);
    }
  }
  for (const JsonMember* cell : unknown) unknownCells.push_back(CellPlace(*row, cell->name));
  for (const JsonMember* cell : wrong) {
    // The value still held in the row tells which type the column wants.
    const Json kept = type.write(*row).At(cell->name);
    const char* expected = kept.IsString() ? "a text" : kept.IsBool() ? "true or false" : "a whole number";
    LogError("{}: {} is not {}", CellPlace(*row, cell->name), cell->value.Dump(), expected);
  }
  // For a repeated ID or Key the first row is found; later ones appear only in Rows().
  byID.try_emplace(row->ID, row.get());
  if (!row->Key.empty()) byKey.try_emplace(row->Key, row.get());
  rows.push_back(std::move(row));
}

const IGameData* Table::Find(int id) const {
  const auto found = byID.find(id);
  return found == byID.end() ? nullptr : found->second;
}

const IGameData* Table::Find(std::string_view key) const {
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : found->second;
}

}  // namespace grimvale
