#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/sprites/Bitmap.h"

namespace engine {

/// Where a picture lies in an atlas. It holds for as long as the atlas's generation stays the same.
struct AtlasRegion {
  uint64_t generation = 0;
  int page = 0;
  /// `uv.min` is the picture's bottom left corner and `uv.max` its top right one.
  Rect uv;
};

/// Packs the sprites and glyphs that are being drawn into a few large pages, so that they share draw calls. It is a cache in main
/// memory; a painter copies it to textures.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  /// The longest side that a picture may have.
  static constexpr int kLargestPicture = kPageSize - 18;

  /// A picture with a margin of one texel that repeats its edge, so that filtering never reaches a neighbour.
  struct Entry {
    int page;
    Int2 corner;
    Bitmap bitmap;
  };

  Atlas();

  AtlasRegion Add(const Bitmap& picture);
  bool Holds(const AtlasRegion& region) const { return region.generation == generation; }
  /// Forgets everything once too many pages have filled up; what is still in use comes back as it is drawn. Call it between
  /// frames.
  void Trim();

  /// Differs between atlases, and after each time that one has forgotten its pictures.
  uint64_t Generation() const { return generation; }
  /// In the order of adding.
  const std::vector<Entry>& Entries() const { return entries; }
  /// Plain white, at the same place in every page.
  static Vec2 WhiteUv() { return Vec2(2.f / kPageSize); }

 private:
  /// A row of pictures of similar height.
  struct Shelf {
    int page, top, height, used;
  };

  void Clear();
  void AddPage();
  Shelf& ShelfFor(Int2 size);

  uint64_t generation = 0;
  std::vector<Entry> entries;
  std::vector<Shelf> shelves;
  std::vector<int> usedHeights;
};

}  // namespace engine
