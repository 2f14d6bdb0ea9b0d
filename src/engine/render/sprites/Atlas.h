#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/sprites/Bitmap.h"

namespace engine {

/// Where a picture lies in an atlas. It holds for as long as its shelf's generation stays the same.
struct AtlasRegion {
  uint64_t generation = 0;
  int page = 0, shelf = -1;
  /// `uv.min` is the picture's bottom left corner and `uv.max` its top right one.
  Rect uv;
};

/// Packs the sprites and glyphs that are being drawn into a few large pages, so that they share draw calls. It is a cache in main
/// memory; a painter copies it to textures. Pictures lie on shelves, rows of pictures of similar height. Before the atlas grows,
/// a shelf none of whose pictures has been asked for in a second gives its room back, so that the atlas holds about what is being
/// shown; a later page also gives back what has been idle for longer, and its texture once it is empty.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  /// The longest side that a picture may have.
  static constexpr int kLargestPicture = kPageSize - 18;
  using Clock = std::chrono::steady_clock;
  /// How long a shelf of a later page stays without being asked for.
  static constexpr Clock::duration kIdleTime = std::chrono::seconds(10);
  /// What is freed to make room has not been asked for in this long, and so not in the frame being drawn.
  static constexpr Clock::duration kBusyTime = std::chrono::seconds(1);

  /// A picture with a margin of one texel that repeats its edge, so that filtering never reaches a neighbour.
  struct Entry {
    /// Rises with each picture added, so that a painter can tell what it has still to copy.
    uint64_t serial;
    /// -1 for the plain white.
    int shelf;
    Int2 corner;
    Bitmap bitmap;
  };
  struct Page {
    /// What it holds, in the order of adding, plain white first; none while the page is empty.
    std::vector<Entry> entries;
    int usedHeight = 0;
  };

  Atlas();

  AtlasRegion Add(const Bitmap& picture);
  /// Whether the picture is still there. Asking counts as a use, which keeps its shelf.
  bool Holds(const AtlasRegion& region);
  /// Frees the shelves of later pages that have long been idle, and such pages once they are empty, and forgets everything once
  /// too many pages have filled up; what is still in use comes back as it is drawn. Call it between frames.
  void Trim(Clock::time_point now = Clock::now());

  /// Differs between atlases, and after each time that one has forgotten all its pictures.
  uint64_t Generation() const { return generation; }
  const std::vector<Page>& Pages() const { return pages; }
  /// Plain white, at the same place in every page.
  static Vec2 WhiteUv() { return Vec2(2.f / kPageSize); }

 private:
  /// A row of pictures of similar height.
  struct Shelf {
    /// No page, and no height, once it has been taken down.
    int page, top, height, used;
    uint64_t generation;
    Clock::time_point lastAsked;
  };

  void Clear();
  void Open(Page& page);
  void FreeShelf(size_t shelf);
  /// Frees the shelves that have not been asked for lately, and tells whether there were any.
  bool Reclaim();
  /// Takes down the free shelves at the top of a page, whose height can then serve pictures of any size.
  void Lower(size_t page);
  size_t ShelfFor(Int2 size);

  uint64_t generation = 0, lastSerial = 0;
  /// The time of the last trim, which stands for the frame's.
  Clock::time_point now = Clock::now();
  std::vector<Page> pages;
  std::vector<Shelf> shelves;
};

}  // namespace engine
