#pragma once

#include "engine/dungeon/Theme.h"
#include "engine/dungeon/scenery/AreaMap.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class RenderView;

/// Draws a level's ground in one call, painting each chunk of its area map when it first comes near the picture.
class GroundPainter {
 public:
  GroundPainter(const Scenery& scenery, const FloorShape& floor, const GroundPalette& palette);

  /// `pattern` is what grimvale-pattern painted, repeating and with mipmaps.
  void Draw(const RenderView& view, const Texture& pattern);

 private:
  GroundPalette palette;
  AreaMap map;
  Grid<uint8_t> painted;
  Texture area;
  Geometry grid;
};

}  // namespace engine
