/*
 * Converts colours to and from hexadecimal text.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character was no hex digit.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF800040" splits into FF8000 and an alpha of 64 / 255, about 0.25.
  return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.f);
}

std::string Color::ToHex(bool withAlpha) const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.f); };
  // Clamping keeps each channel at two digits, so cutting at 6 removes exactly the alpha.
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a)).substr(0, withAlpha ? 8 : 6);
}

}  // namespace engine
