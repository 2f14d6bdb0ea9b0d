#include "engine/render/sprites/Atlas.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMostPages = 3;
constexpr int kWhiteSize = 4, kTallestSmallPicture = 112;

Bitmap WithMargin(const Bitmap& picture) {
  Bitmap result(picture.size + 2);
  if (picture.IsEmpty()) return result;
  for (int y = 0; y < result.size.y; y++) {
    const Texel* row = &picture.At(0, std::clamp(y - 1, 0, picture.size.y - 1));
    result.At(0, y) = row[0];
    std::copy_n(row, picture.size.x, &result.At(1, y));
    result.At(result.size.x - 1, y) = row[picture.size.x - 1];
  }
  return result;
}

}  // namespace

Atlas::Atlas() { Clear(); }

AtlasRegion Atlas::Add(const Bitmap& picture) {
  if (std::max(picture.size.x, picture.size.y) > kLargestPicture) {
    return Add(picture.Resized(glm::min(picture.size, Int2(kLargestPicture))));
  }
  Bitmap padded = WithMargin(picture);
  Shelf& shelf = ShelfFor(padded.size);
  const Int2 corner(shelf.used, shelf.top);
  shelf.used += padded.size.x;
  entries.push_back({shelf.page, corner, std::move(padded)});

  const Vec2 from = Vec2(corner + 1) / float{kPageSize}, to = Vec2(corner + 1 + picture.size) / float{kPageSize};
  return {generation, shelf.page, {{from.x, to.y}, {to.x, from.y}}};
}

void Atlas::Trim() {
  if (usedHeights.size() > kMostPages) Clear();
}

void Atlas::Clear() {
  static std::atomic<uint64_t> lastGeneration = 0;
  generation = ++lastGeneration;
  entries.clear();
  shelves.clear();
  usedHeights.clear();
  AddPage();
}

void Atlas::AddPage() {
  entries.push_back({static_cast<int>(usedHeights.size()), {0, 0}, Bitmap(Int2(kWhiteSize), Texel::From(kWhite))});
  usedHeights.push_back(kWhiteSize);
}

Atlas::Shelf& Atlas::ShelfFor(Int2 size) {
  // Heights are rounded up so that pictures of nearly one size share a shelf.
  const int step = size.y <= 64 ? 8 : 16;
  const int height = (size.y + step - 1) / step * step;
  for (Shelf& shelf : shelves) {
    if (shelf.height >= height && shelf.height <= height + height / 3 && shelf.used + size.x <= kPageSize) return shelf;
  }
  // Large pictures leave room in the first page, or the glyphs of one text would be spread over several draw calls.
  const auto roomIn = [&](size_t page) { return page == 0 && height > kTallestSmallPicture ? kPageSize * 5 / 8 : kPageSize; };
  size_t page = 0;
  for (; usedHeights[page] + height > roomIn(page); page++) {
    if (page + 1 == usedHeights.size()) AddPage();
  }
  const int top = std::exchange(usedHeights[page], usedHeights[page] + height);
  return shelves.emplace_back(static_cast<int>(page), top, height, 0);
}

}  // namespace engine
