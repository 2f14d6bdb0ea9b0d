/*
 * Searches every translated text for sprite tags and reports names that the inline sprites lack.
 */
#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/text/Translations.h"

namespace grimvale {

// A sprite tag with an unknown name draws nothing, and says nothing.
CONTENT_CHECK(SpritesInTexts) {
  constexpr std::string_view kTag = "<sprite name=\"";
  Assets& assets = scene.GetAssets();
  for (const auto& [term, entry] : assets.Shared<Translations>().Entries()) {
    for (size_t at = 0; (at = entry.text.find(kTag, at)) != std::string::npos;) {
      // Moving past the tag also makes the next search start further on, so the loop ends.
      at += kTag.size();
      const std::string name = entry.text.substr(at, entry.text.find('"', at) - at);
      // A name with a brace is filled in later, so it cannot be looked up here.
      const bool isPlaceholder = name.find('{') != std::string::npos;
      if (!isPlaceholder && !assets.Shared<SpriteLibrary>().Find("inline/" + name))
        LogError("{}: there is no sprite \"inline/{}\"", entry.place, name);
    }
  }
}

}  // namespace grimvale
