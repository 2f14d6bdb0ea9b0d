/*
 * Composites and scales premultiplied bitmaps on the CPU. Blend works in place, while Resized
 * returns a new bitmap and hands over to the integer loop of Shrunk when the old size is a whole
 * multiple of the new one. Both ways of resizing average premultiplied values, so the colour of
 * transparent texels doesn't bleed into the result.
 */
#include "engine/render/sprites/Bitmap.h"

namespace engine {

void Bitmap::Blend(const Bitmap& over, Int2 corner) {
  // Only the overlap is visited, so the corner may be negative or the other picture may stick out.
  // Without an overlap the loops don't run.
  const Int2 from = glm::max(corner, Int2(0)), to = glm::min(corner + over.size, size);
  for (int y = from.y; y < to.y; y++) {
    for (int x = from.x; x < to.x; x++) {
      const Texel top = over.At(x - corner.x, y - corner.y);
      Texel& under = At(x, y);
      // Premultiplied "over", rounded: 100 over 200 with a top alpha of 128 gives 100 + (200 * 127
      // + 127) / 255 = 200. The cap stops a colour greater than its alpha from wrapping round.
      const auto mix = [&](int a, int b) { return static_cast<uint8_t>(std::min(255, a + (b * (255 - top.a) + 127) / 255)); };
      under = {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), mix(top.a, under.a)};
    }
  }
}

/// A shrink by whole factors, summed in whole numbers: the same result as the general case, in a fraction of the time.
Bitmap Bitmap::Shrunk(Int2 factor) const {
  Bitmap result(size / factor);
  const int count = factor.x * factor.y;
  for (int y = 0; y < result.size.y; y++) {
    for (int x = 0; x < result.size.x; x++) {
      glm::ivec4 sum(0);
      for (int row = y * factor.y; row < (y + 1) * factor.y; row++) {
        const Texel* texel = &At(x * factor.x, row);
        for (int column = 0; column < factor.x; column++, texel++) sum += glm::ivec4(texel->r, texel->g, texel->b, texel->a);
      }
      // Adding half the count rounds to nearest: 10, 11, 11 and 11 sum to 43, and (43 + 2) / 4 is
      // 11.
      const glm::u8vec4 mean((sum + count / 2) / count);
      result.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return result;
}

Bitmap Bitmap::Resized(Int2 newSize) const {
  // The test for positive sides must come before the remainder, which would otherwise divide by
  // zero.
  if (!IsEmpty() && glm::all(glm::greaterThan(newSize, Int2(0))) && size % newSize == Int2(0)) return Shrunk(size / newSize);
  Bitmap result(newSize);
  if (IsEmpty()) return result;
  const Vec2 step = Vec2(size) / Vec2(newSize);
  for (int y = 0; y < newSize.y; y++) {
    for (int x = 0; x < newSize.x; x++) {
      // The area of the source under one new texel, whose edge texels count by the part covered.
      // Going from 3 wide to 2, the step is 1.5, so the first new texel takes all of column 0 and
      // half of column 1.
      const Vec2 from = Vec2(x, y) * step, to = glm::min(from + step, Vec2(size));
      Vec4 sum(0.f);
      for (int row = static_cast<int>(from.y); row < to.y; row++) {
        const float height = std::min<float>(row + 1, to.y) - std::max<float>(row, from.y);
        for (int column = static_cast<int>(from.x); column < to.x; column++) {
          const float width = std::min<float>(column + 1, to.x) - std::max<float>(column, from.x);
          const Texel texel = At(column, row);
          sum += Vec4(texel.r, texel.g, texel.b, texel.a) * (width * height);
        }
      }
      const glm::u8vec4 mean(glm::min(sum / (step.x * step.y) + 0.5f, 255.f));
      result.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return result;
}

}  // namespace engine
