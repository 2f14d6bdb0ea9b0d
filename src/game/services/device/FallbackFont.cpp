/*
 * Searches the system's font files for a typeface to add as a fallback to a named game font.
 */
#include "game/services/device/FallbackFont.h"

#include "engine/assets/Assets.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/SystemFonts.h"
#include "game/services/Stage.h"

namespace grimvale {

void FallbackFont::AddFallBackFonts(std::string_view fontName) {
  const FontLibrary& fonts = Stage::GetAssets().Shared<FontLibrary>();
  const Font* font = fonts.Find(fontName);
  if (!font) return;
  for (const Path& file : fonts.System().Files()) {
    // Lower-casing makes the match ignore case, and the return stops at the first file that fits.
    if (ToLower(file.string()).find("notosanscjk") != std::string::npos) return font->AddFallback(file);
  }
}

}  // namespace grimvale
