/*
 * Converts piece outlines between cell lists, text and a row-major string of marks, top row first.
 * ToString writes the form that Parse reads, and the sprite names are built on it.
 */
#include "engine/render/sprites/CellShape.h"

#include "engine/core/Strings.h"

namespace engine {

CellShape CellShape::FromCells(std::span<const Int2> cells) {
  CellShape shape;
  // No cells give the default shape, a single filled cell.
  if (cells.empty()) return shape;
  Int2 low = cells[0], high = cells[0];
  for (const Int2 cell : cells) {
    low = glm::min(low, cell);
    high = glm::max(high, cell);
  }
  shape.size = high - low + 1;
  shape.marks.assign(static_cast<size_t>(shape.size.x) * shape.size.y, '.');
  // Flips y, since marks start at the top: (0,0), (1,0) and (0,1) become "#./##". A repeated cell
  // just sets its mark again.
  for (const Int2 cell : cells) shape.marks[(high.y - cell.y) * shape.size.x + cell.x - low.x] = '#';
  return shape;
}

std::optional<CellShape> CellShape::Parse(std::string_view text) {
  constexpr size_t kLongestSide = 12;
  const std::vector<std::string> rows = Split(text, '/');
  if (rows.size() > kLongestSide || rows[0].size() > kLongestSide || !Contains(text, "#")) return std::nullopt;
  CellShape shape;
  shape.size = Int2(rows[0].size(), rows.size());
  shape.marks.clear();
  for (const std::string& row : rows) {
    // Rows must be equally long, because a cell is found at row * width + column.
    if (row.size() != rows[0].size() || row.find_first_not_of("#.") != std::string::npos) return std::nullopt;
    shape.marks += row;
  }
  return shape;
}

std::string CellShape::ToString() const {
  std::string text;
  for (int row = 0; row < size.y; row++) text += (row ? "/" : "") + marks.substr(row * size.x, size.x);
  return text;
}

}  // namespace engine
