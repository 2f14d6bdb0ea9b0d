#pragma once

#include <string_view>

#include "engine/core/Strings.h"
#include "engine/text/Font.h"

namespace engine {

class Assets;
class Json;

/// The fonts that content can name, each backed by an installed typeface.
class FontLibrary {
 public:
  /// Takes an object of names and their Fontconfig patterns. The first is the default.
  explicit FontLibrary(const Json& patterns);
  /// Those of the content's fonts.json, for `assets.Shared<FontLibrary>()`.
  explicit FontLibrary(Assets& assets);

  /// Nothing for an unknown name.
  const Font* Find(std::string_view name) const;
  const Font& Default() const { return *Find(defaultName); }
  const SystemFonts& System() const { return *system; }

 private:
  std::shared_ptr<const SystemFonts> system;
  StringMap<Font> fonts;
  std::string defaultName;
};

}  // namespace engine
