#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/sprites/Atlas.h"

namespace engine {

class Assets;

/// The edges of a sprite that keep their size when it is sliced, in native pixels.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const SliceBorder&) const = default;
};

/// A named picture. It has no pixels until it is drawn, and then only at about the resolution that the screen shows.
class Sprite : public Tracked {
 public:
  /// Makes the whole picture at a size in texels. A result of another size is resampled.
  using Source = std::function<Bitmap(Int2 size)>;

  static constexpr const char* kAssetFolder = "sprites";
  /// From the store's SpriteLibrary, which goes on owning it.
  static std::shared_ptr<Sprite> Load(Assets& assets, std::string_view name);

  Sprite(std::string name, Vec2 size, Source source, SliceBorder border = {});

  const std::string& Name() const { return name; }
  /// The native size, in logical units.
  Vec2 Size() const { return size; }
  const SliceBorder& Border() const { return border; }

  /// The picture with so many texels to a native pixel. Throws a DataError when its source is broken.
  Bitmap Rasterize(float density = 1) const;
  /// Its place in an atlas at that density or a little more, where it is put on first use. A broken source is logged and left
  /// blank.
  const AtlasRegion& Region(Atlas& atlas, float density = 1) const;

 private:
  std::string name;
  Vec2 size;
  Source source;
  SliceBorder border;
  /// For densities of 4, 2, 1, 1/2 and so on.
  using Regions = std::array<AtlasRegion, 7>;
  /// The interface and the effects each have an atlas, and may show one sprite in the same frame.
  mutable std::map<const Atlas*, Regions> regionsByAtlas;
};

}  // namespace engine
