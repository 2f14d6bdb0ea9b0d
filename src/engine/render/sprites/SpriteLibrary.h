#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/sprites/GlyphCollection.h"
#include "engine/render/sprites/Sprite.h"

namespace engine {

/// Every sprite, by name: a folder's SVG files, the icons that its JSON files declare, the plates and rims of cell shapes, and
/// those that code adds. A sprite is made when it is first asked for, and lives as long as the library.
class SpriteLibrary {
 public:
  /// Throws a DataError for a broken JSON file or a name that is defined twice.
  SpriteLibrary(Path folder, Path glyphFile);
  /// The shipped sprites, for `assets.Shared<SpriteLibrary>()`.
  explicit SpriteLibrary(Assets& assets);
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  /// Nothing for an unknown name. Throws a DataError for a broken definition.
  const Sprite* Find(std::string_view name);
  /// Adds a sprite whose pixels come from elsewhere. A sprite that has the name already stays, and is returned.
  const Sprite& Add(Sprite sprite);
  /// Those of the folder's files, sorted.
  std::vector<std::string> Names() const;

 private:
  void Declare(const Path& file);
  const Sprite* Make(const std::string& name);
  const Sprite* FindOriginal(const Json& alias);
  std::string PlaceOf(const std::string& name) const;

  /// Where portraits find their models; without it there are none.
  Assets* assets = nullptr;
  Path folder;
  GlyphCollection glyphs;
  /// Null for an SVG file, a name for an alias, an object for an icon or a portrait.
  StringMap<Json> definitions;
  StringMap<Sprite> sprites;
};

}  // namespace engine
