#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Four bytes of colour, with alpha already multiplied in.
struct Texel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Texel From(Color color) {
    const float alpha = Clamp01(color.a) * 255.f;
    const auto channel = [alpha](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1.f)};
  }
  bool operator==(const Texel&) const = default;
};

/// A picture in memory: premultiplied, top row first.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Int2 size, Texel fill = {}) : size(size), texels(static_cast<size_t>(size.x) * size.y, fill) {}

  bool IsEmpty() const { return texels.empty(); }
  Texel& At(int x, int y) { return texels[static_cast<size_t>(y) * size.x + x]; }
  const Texel& At(int x, int y) const { return texels[static_cast<size_t>(y) * size.x + x]; }

  /// Lays another picture over this one, with its top left corner at a texel.
  void Blend(const Bitmap& over, Int2 corner = {0, 0});
  /// A copy in which each texel is the mean of those that it covers.
  Bitmap Resized(Int2 newSize) const;

  Int2 size{0, 0};
  std::vector<Texel> texels;

 private:
  Bitmap Shrunk(Int2 factor) const;
};

}  // namespace engine
