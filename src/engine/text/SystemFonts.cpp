/*
 * Asks Fontconfig which installed font file and face index answer to a pattern. One configuration,
 * loaded by the constructor and destroyed with its last owner, serves both Match and Files.
 */
#include "engine/text/SystemFonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

using OwnedPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::optional<FaceLocation> LocationOf(const FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  // A font without an index entry keeps 0.
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FaceLocation{reinterpret_cast<const char*>(file), index};
}

}  // namespace

SystemFonts::SystemFonts() : configuration(FcInitLoadConfigAndFonts(), FcConfigDestroy) {}

std::optional<FaceLocation> SystemFonts::Match(const std::string& pattern, std::optional<char32_t> character) const {
  auto* config = static_cast<FcConfig*>(configuration.get());
  // U+4E2D adds ":charset=4e2d", which steers the match but does not bind it.
  const std::string charset = character ? fmt::format(":charset={:x}", static_cast<uint32_t>(*character)) : "";
  const OwnedPattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>((pattern + charset).c_str())), FcPatternDestroy);
  if (!wanted) return std::nullopt;
  // FcFontMatch expects both substitutions to have been made on the pattern.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result;
  const OwnedPattern found(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
  FcBool hasOutlines = false;
  FcCharSet* characters = nullptr;
  if (!found || FcPatternGetBool(found.get(), FC_OUTLINE, 0, &hasOutlines) != FcResultMatch || !hasOutlines) return std::nullopt;
  FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &characters);
  // The nearest font may still lack the character, so its own set has the last word.
  if (character && !FcCharSetHasChar(characters, *character)) return std::nullopt;
  return LocationOf(found.get());
}

std::vector<Path> SystemFonts::Files() const {
  std::vector<Path> files;
  const FcFontSet* fonts = FcConfigGetFonts(static_cast<FcConfig*>(configuration.get()), FcSetSystem);
  for (int i = 0; fonts && i < fonts->nfont; i++) {
    const std::optional<FaceLocation> location = LocationOf(fonts->fonts[i]);
    // A file with several faces appears once for each. Only neighbours are compared, so A, A, B
    // gives A, B.
    if (location && (files.empty() || files.back() != location->file)) files.push_back(location->file);
  }
  return files;
}

}  // namespace engine
