#include "engine/render/sprites/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

Sprite::Sprite(std::string name, Vec2 size, Source source, SliceBorder border)
    : name(std::move(name)), size(size), source(std::move(source)), border(border) {}

Bitmap Sprite::Rasterize(float density) const {
  const Int2 wanted = glm::max(Int2(glm::round(size * density)), Int2(1));
  Bitmap bitmap = source(wanted);
  return bitmap.size == wanted ? std::move(bitmap) : bitmap.Resized(wanted);
}

const AtlasRegion& Sprite::Region(Atlas& atlas, float density) const {
  // A little magnification is not seen, and keeps a pulsing or pressed image at one resolution.
  constexpr float kTolerance = 1.15f;
  // What is magnified beyond this is a soft glow or a backdrop, not worth its room.
  constexpr float kLargestMagnified = 512;
  const float longest = std::max(size.x, size.y);
  Regions& regions = regionsByAtlas[&atlas];
  size_t level = 0;
  float levelDensity = 4;
  const auto tooLarge = [&] { return longest * levelDensity > (levelDensity > 1 ? kLargestMagnified : Atlas::kLargestPicture); };
  while (level + 1 < regions.size() && (levelDensity / 2 * kTolerance >= density || tooLarge())) {
    level++;
    levelDensity /= 2;
  }

  AtlasRegion& region = regions[level];
  if (!atlas.Holds(region)) {
    Bitmap bitmap;
    Guarded(name, [&] { bitmap = Rasterize(levelDensity); });
    region = atlas.Add(bitmap);
  }
  return region;
}

}  // namespace engine
