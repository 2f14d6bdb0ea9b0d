#pragma once

#include "game/services/Engine.h"

namespace grimvale {

/// Lets the game's fonts show East Asian text in the system's own typeface.
struct FallbackFont {
  /// Does nothing for an unknown font, or on a system without that typeface.
  static void AddFallBackFonts(std::string_view fontName);
};

}  // namespace grimvale
