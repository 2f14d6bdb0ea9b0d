#pragma once

#include <string>
#include <string_view>

#include "game/data/EngineTypes.h"

namespace grimvale {

/// One row of a table. Rows are shared and never change once loaded; a cell that is left out keeps its default.
struct IGameData {
  static void Describe(engine::Schema<IGameData>& schema);
  virtual ~IGameData() = default;

  /// Neither has to be unique: a look-up gives the first row that has it.
  int ID = 0;
  std::string Key;

  /// The file and line where the row is written. Not a column.
  std::string place;
};

/// Names a cell for an error message: its file, line, row and column.
std::string CellPlace(const IGameData& row, std::string_view column);

}  // namespace grimvale
