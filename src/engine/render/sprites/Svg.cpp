/*
 * Reads SVG text in two ways: RasterizeSvg has SDL_image draw it and premultiplies the result, and
 * SvgSprite takes the size and borders from the root element. A sprite made here keeps the text
 * and rasterizes it anew for each size asked of it, so its attributes are checked at once but its
 * drawing only later.
 */
#include "engine/render/sprites/Svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// The numbers in one attribute of the root element.
std::vector<float> RootNumbers(std::string_view document, std::string_view attribute, std::string_view place) {
  // Without an <svg> element this is an empty view, where substr would throw for a position past
  // the end.
  std::string_view root = document.substr(std::min(document.find("<svg"), document.size()));
  // Cut at the end of the root tag, so that attributes of inner elements are not found.
  root = root.substr(0, root.find('>'));
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = fmt::format(" {}=\"", attribute);
  const size_t at = root.find(opening);
  if (at == std::string_view::npos) return {};
  root.remove_prefix(at + opening.size());

  std::vector<float> numbers;
  for (const std::string& word : Split(root.substr(0, root.find('"')), ' ')) {
    const std::optional<float> number = ParseFloat(word);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!number || !(*number >= 0 && *number <= 4096)) {
      throw DataError(fmt::format("{}: \"{}\" in {} is not a number from 0 to 4096", place, word, attribute));
    }
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

Bitmap RasterizeSvg(std::string_view document, Int2 size) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y),
                                                                         SDL_FreeSurface);
  if (!surface) throw DataError(fmt::format("unreadable SVG: {}", IMG_GetError()));

  // The surface's size is rounded up, so it may have a row or a column to spare.
  Bitmap bitmap(glm::min(size, Int2(surface->w, surface->h)));
  for (int y = 0; y < bitmap.size.y; y++) {
    // Rows are found by the pitch, since a surface may pad them.
    const uint8_t* straight = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.size.x; x++, straight += 4) {
      // Premultiplies with rounding: 200 at an alpha of 128 becomes 100.
      const auto channel = [straight](int i) { return static_cast<uint8_t>((straight[i] * straight[3] + 127) / 255); };
      bitmap.At(x, y) = {channel(0), channel(1), channel(2), straight[3]};
    }
  }
  // SDL_image keeps the document's proportions, so a square drawn for 200 by 100 comes back 100 by
  // 100 and is stretched here.
  return bitmap.size == size ? std::move(bitmap) : bitmap.Resized(size);
}

Sprite SvgSprite(std::string name, std::string document, std::string_view place) {
  const std::vector<float> width = RootNumbers(document, "width", place), height = RootNumbers(document, "height", place);
  if (width.size() != 1 || height.size() != 1 || width[0] < 1 || height[0] < 1) {
    throw DataError(fmt::format("{}: the <svg> element needs a width and a height", place));
  }
  std::vector<float> slice = RootNumbers(document, "data-slice", place);
  // One number serves all four sides and none means no border; two or three are refused below.
  if (slice.size() <= 1) slice.resize(4, slice.empty() ? 0.f : float{slice[0]});
  // Opposite borders may not overlap: in a width of 20, borders of 8 fit and borders of 12 do not.
  if (slice.size() != 4 || slice[0] + slice[2] > width[0] || slice[1] + slice[3] > height[0]) {
    throw DataError(fmt::format("{}: data-slice is one border or \"left bottom right top\", and must fit the picture", place));
  }
  return {std::move(name),
          {width[0], height[0]},
          [document = std::move(document)](Int2 size) { return RasterizeSvg(document, size); },
          {slice[0], slice[1], slice[2], slice[3]}};
}

}  // namespace engine
