#pragma once

#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/CellShape.h"

namespace engine {

/// The colour of every outline.
constexpr Color kInk = Color::Hex(0x120C20);

/// The inked backing of a shape, lit in its middle and darker toward its edge.
Bitmap PaintPlate(const CellShape& shape, Int2 size, Color color = kWhite);
/// The frame that lies just inside a plate's ink.
Bitmap PaintRim(const CellShape& shape, Int2 size, Color color = kWhite);

}  // namespace engine
