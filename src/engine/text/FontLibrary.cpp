/*
 * Builds a named Font for each pattern of a JSON object, all sharing one SystemFonts, and looks
 * them up by name.
 */
#include "engine/text/FontLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/text/SystemFonts.h"

namespace engine {

FontLibrary::FontLibrary(const Json& patterns) : system(std::make_shared<SystemFonts>()) {
  // front() below needs a member, and Default() relies on that name being found.
  if (patterns.Members().empty()) patterns.Fail("at least one font is needed");
  defaultName = patterns.Members().front().name;
  for (const auto& [name, pattern] : patterns.Members()) fonts.try_emplace(name, system, pattern.AsString());
}

FontLibrary::FontLibrary(Assets& assets)
    : FontLibrary([&] {
        // This runs before the delegated constructor, and its temporary result lives until that
        // one is done.
        const ContentFile* file = assets.files.At("fonts.json");
        if (!file) throw DataError("the content has no fonts.json");
        return file->ReadJson();
      }()) {}

const Font* FontLibrary::Find(std::string_view name) const {
  const auto font = fonts.find(name);
  return font == fonts.end() ? nullptr : &font->second;
}

}  // namespace engine
