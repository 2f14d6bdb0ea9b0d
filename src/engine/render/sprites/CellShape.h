#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// The outline of a grid piece: which cells of its bounding box it fills.
class CellShape {
 public:
  /// The side of a cell, in native pixels.
  static constexpr float kCellSize = 150;
  static constexpr std::string_view kPlatePrefix = "plate:", kRimPrefix = "rim:";

  /// From cells whose y grows upward, wherever their origin is.
  static CellShape FromCells(std::span<const Int2> cells);
  /// From rows, top first, with "#" for a cell and "." for a gap: "#./##".
  static std::optional<CellShape> Parse(std::string_view rows);

  std::string ToString() const;
  /// The name of the grey sprite that backs a piece of this shape. Tint it.
  std::string PlateName() const { return std::string(kPlatePrefix) + ToString(); }
  /// The name of the white sprite that frames the plate. Tint it.
  std::string RimName() const { return std::string(kRimPrefix) + ToString(); }

  /// Columns and rows.
  Int2 Size() const { return size; }
  Vec2 NativeSize() const { return Vec2(size) * kCellSize; }
  /// Rows count from the top.
  bool Has(Int2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && marks[cell.y * size.x + cell.x] == '#';
  }
  bool IsRectangle() const { return marks.find('.') == std::string::npos; }

  bool operator==(const CellShape&) const = default;

 private:
  Int2 size{1, 1};
  std::string marks = "#";
};

}  // namespace engine
