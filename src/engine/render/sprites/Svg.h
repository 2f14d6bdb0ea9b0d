#pragma once

#include <string_view>

#include "engine/render/sprites/Sprite.h"

namespace engine {

/// Draws an SVG document so that it fills a size. Throws a DataError when it cannot be read.
Bitmap RasterizeSvg(std::string_view document, Int2 size);

/// The sprite of an SVG document, with the size and the `data-slice` border of its root. Throws a DataError that starts with
/// `place`.
Sprite SvgSprite(std::string name, std::string document, std::string_view place);

}  // namespace engine
