/*
 * Runs arbitrary bytes through shaping, arranging, finding a word and drawing, and aborts if a
 * character's source range is empty or ends past the input.
 */
#include <cstdlib>

#include "engine/render/sprites/DrawList.h"
#include "engine/text/DrawText.h"
#include "engine/text/Font.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/TextLayout.h"

using namespace engine;

/// Any bytes can be laid out and drawn, and every character maps back into them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The font and the atlas are kept between calls, so the font is not set up again for each input.
  static const Font font(std::make_shared<SystemFonts>(), "Lato:black");
  static Atlas atlas;
  TextLayout layout;
  layout.Shape({reinterpret_cast<const char*>(data), size}, {&font});
  layout.Arrange({.rect = {{0, 0}, {300, 200}}, .leastScale = 0.5f});
  layout.WordAt({150, 100});
  for (const RichCharacter& character : layout.Characters()) {
    if (character.source.begin >= character.source.end || character.source.end > size) std::abort();
  }
  atlas.Trim();
  DrawList list(atlas);
  DrawText(list, layout, {});
  return 0;
}
