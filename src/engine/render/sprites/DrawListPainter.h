#pragma once

#include <deque>

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class Atlas;
class DrawList;

/// Draws lists, one call a batch, and keeps a copy of their atlas in textures. Use one painter for all the lists of an atlas.
class DrawListPainter {
 public:
  /// Draws into the current destination.
  void Paint(Gpu& gpu, const DrawList& list, const Mat4& listToClip, const DrawState& state = kOverlay);
  /// One page of an atlas, up to date, for those who draw its sprites with a shader of their own.
  const Texture& PageTexture(Gpu& gpu, const Atlas& atlas, int page);

 private:
  void CatchUp(Gpu& gpu, const Atlas& atlas);

  /// The texture of one page of the atlas, and the last of the page's pictures that it holds. It is as wide as the page, and
  /// only as tall as the page's pictures reach, rounded up to a power of two: a driver clears a new texture, which for a whole
  /// page is 16 MiB.
  struct Copy {
    Texture texture;
    uint64_t copiedSerial = 0;
  };

  std::deque<Copy> pages;
  Geometry geometry;
};

}  // namespace engine
