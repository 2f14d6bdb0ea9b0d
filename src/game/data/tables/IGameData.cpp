/*
 * Binds the columns that all rows share and words the position of a cell for error messages.
 */
#include "game/data/tables/IGameData.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"

namespace grimvale {

void IGameData::Describe(engine::Schema<IGameData>& schema) {
  schema.Field("ID", &IGameData::ID);
  schema.Field("Key", &IGameData::Key);
}

std::string CellPlace(const IGameData& row, std::string_view column) {
  // The key names the row if there is one; with an empty key and ID 7 the text says "row 7".
  return fmt::format("{}: row {}, column {}", row.place, row.Key.empty() ? std::to_string(row.ID) : row.Key, column);
}

}  // namespace grimvale
