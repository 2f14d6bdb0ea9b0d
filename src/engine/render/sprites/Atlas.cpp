/*
 * Packs pictures into texture pages, side by side on shelves of fixed height. Add returns a region
 * that carries the generation of its shelf; freeing a shelf changes that generation, so Holds can
 * tell when a region is stale. Holds also marks the shelf as in use. Trim sets the time by which
 * shelves age and gives back idle ones, and ShelfFor frees more when the pages are full.
 */
#include "engine/render/sprites/Atlas.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMostPages = 3;
constexpr int kWhiteSize = 4, kTallestSmallPicture = 112;

uint64_t NewGeneration() {
  // Shared by all atlases and never reset, so a number does not come back and an old region cannot
  // match a new shelf by chance.
  static std::atomic<uint64_t> lastGeneration = 0;
  return ++lastGeneration;
}

Bitmap WithMargin(const Bitmap& picture) {
  Bitmap result(picture.size + 2);
  if (picture.IsEmpty()) return result;
  for (int y = 0; y < result.size.y; y++) {
    // The margin repeats the picture's edge texels, so filtering at the edge does not blend in a
    // neighbour. A picture of 3 by 2 becomes 5 by 4.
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
    // Each side is capped on its own. The second call finds both within the limit, so this
    // recurses once at most.
    return Add(picture.Resized(glm::min(picture.size, Int2(kLargestPicture))));
  }
  Bitmap padded = WithMargin(picture);
  const size_t index = ShelfFor(padded.size);
  // Taken only after ShelfFor, which may grow the vector and move its shelves.
  Shelf& shelf = shelves[index];
  const Int2 corner(shelf.used, shelf.top);
  shelf.used += padded.size.x;
  shelf.lastAsked = now;
  pages[shelf.page].entries.push_back({++lastSerial, static_cast<int>(index), corner, std::move(padded)});

  // The added 1 skips the margin. A picture of 100 by 20 with its corner at (0, 4) covers texels
  // (1, 5) to (101, 25). The region's first corner gets the larger y, so it starts at the
  // picture's last row.
  const Vec2 from = Vec2(corner + 1) / float{kPageSize}, to = Vec2(corner + 1 + picture.size) / float{kPageSize};
  return {shelf.generation, shelf.page, static_cast<int>(index), {{from.x, to.y}, {to.x, from.y}}};
}

// A region has to be asked for here to keep its shelf from ageing. The time used is that of the
// last Trim.
bool Atlas::Holds(const AtlasRegion& region) {
  if (region.shelf < 0 || region.shelf >= std::ssize(shelves) || shelves[region.shelf].generation != region.generation)
    return false;
  shelves[region.shelf].lastAsked = now;
  return true;
}

void Atlas::Trim(Clock::time_point time) {
  now = time;
  for (size_t shelf = 0; shelf < shelves.size(); shelf++) {
    const Shelf& it = shelves[shelf];
    // Age alone does not free shelves in the first page; Reclaim may, when room runs out.
    if (it.page > 0 && it.used > 0 && now - it.lastAsked > kIdleTime) FreeShelf(shelf);
  }
  size_t open = 0;
  for (size_t page = 0; page < pages.size(); page++) {
    Lower(page);
    // A page after the first that is left with no shelf gives its texture back.
    if (page > 0 && pages[page].usedHeight == kWhiteSize) pages[page] = {};
    // Counts the pages still in use. One given up in the middle keeps its place, because shelves
    // and regions hold page numbers; only those at the end are removed.
    if (!pages[page].entries.empty()) open++;
  }
  while (pages.back().entries.empty()) pages.pop_back();
  // Starting again makes all regions stale, and what is still needed gets packed afresh.
  if (open > kMostPages) Clear();
}

void Atlas::Clear() {
  generation = NewGeneration();
  pages.clear();
  shelves.clear();
  Open(pages.emplace_back());
}

void Atlas::Open(Page& page) {
  // The white square has shelf -1, so FreeShelf does not remove it. An open page therefore always
  // has an entry, and one without entries counts as given up.
  page.entries.push_back({++lastSerial, -1, {0, 0}, Bitmap(Int2(kWhiteSize), Texel::From(kWhite))});
  page.usedHeight = kWhiteSize;
}

// The shelf keeps its place and height, so ShelfFor can fill it again, but regions on it no longer
// match.
void Atlas::FreeShelf(size_t index) {
  Shelf& shelf = shelves[index];
  shelf.used = 0;
  shelf.generation = NewGeneration();
  std::erase_if(pages[shelf.page].entries, [&](const Entry& entry) { return entry.shelf == static_cast<int>(index); });
}

void Atlas::Lower(size_t page) {
  if (pages[page].entries.empty()) return;
  // Only an empty shelf at the end of the used height can be taken down, and that may expose
  // another. With empty shelves at 20 to 36 and 36 to 52, the height falls from 52 to 36 and then
  // to 20.
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (Shelf& shelf : shelves) {
      if (shelf.page != static_cast<int>(page) || shelf.used > 0 || shelf.top + shelf.height != pages[page].usedHeight) continue;
      pages[page].usedHeight = shelf.top;
      // A height of 0 marks the place as free for ShelfFor. It is not erased, since entries and
      // regions refer to shelves by index.
      shelf = {.page = -1, .top = 0, .height = 0, .used = 0, .generation = NewGeneration()};
      lowered = true;
    }
  }
}

size_t Atlas::ShelfFor(Int2 size) {
  // Heights are rounded up so that pictures of nearly one size share a shelf.
  const int step = size.y <= 64 ? 8 : 16;
  // A height of 30 becomes 32, and 70 becomes 80.
  const int height = (size.y + step - 1) / step * step;
  const auto fits = [&](const Shelf& shelf) {
    // A shelf may be up to a third taller than needed: a height of 32 also fits one of 40, but not
    // one of 48.
    return shelf.height >= height && shelf.height <= height + height / 3 && shelf.used + size.x <= kPageSize;
  };
  // Large pictures leave room in the first page, or the glyphs of one text would be spread over several draw calls.
  const auto roomIn = [&](size_t page) { return page == 0 && height > kTallestSmallPicture ? kPageSize * 5 / 8 : kPageSize; };
  const auto openPageWithRoom = [&] {
    size_t page = 0;
    while (page < pages.size() && (pages[page].entries.empty() || pages[page].usedHeight + height > roomIn(page))) page++;
    return page;
  };
  auto found = std::ranges::find_if(shelves, fits);
  size_t page = openPageWithRoom();
  // Before the atlas grows, what has not been shown for a while makes room.
  if (found == shelves.end() && page == pages.size() && Reclaim()) {
    // Reclaim changes both shelves and pages, so both searches run again.
    found = std::ranges::find_if(shelves, fits);
    page = openPageWithRoom();
  }
  if (found != shelves.end()) return static_cast<size_t>(found - shelves.begin());
  if (page == pages.size() || pages[page].entries.empty()) {
    // A page that was given up is opened again before a new one is added.
    page = static_cast<size_t>(std::ranges::find_if(pages, [](const Page& it) { return it.entries.empty(); }) - pages.begin());
    if (page == pages.size()) pages.emplace_back();
    Open(pages[page]);
  }
  // The shelf starts at the old used height, which is raised past it in the same step.
  const int top = std::exchange(pages[page].usedHeight, pages[page].usedHeight + height);
  const Shelf made{static_cast<int>(page), top, height, 0, NewGeneration(), now};
  // The places of shelves taken down are used again, so that their number stays within what the pages can hold.
  const auto unused = std::ranges::find(shelves, 0, &Shelf::height);
  if (unused != shelves.end()) {
    *unused = made;
    return static_cast<size_t>(unused - shelves.begin());
  }
  shelves.push_back(made);
  return shelves.size() - 1;
}

bool Atlas::Reclaim() {
  bool freed = false;
  for (size_t shelf = 0; shelf < shelves.size(); shelf++) {
    // Unlike Trim, this includes the first page.
    if (shelves[shelf].used > 0 && now - shelves[shelf].lastAsked > kBusyTime) {
      FreeShelf(shelf);
      freed = true;
    }
  }
  // Freed shelves at the end of a page return their height; others stay as empty shelves of the
  // same height.
  for (size_t page = 0; page < pages.size(); page++) Lower(page);
  return freed;
}

}  // namespace engine
