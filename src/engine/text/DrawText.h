#pragma once

#include <limits>
#include <span>

#include "engine/text/RichText.h"

namespace engine {

class DrawList;
class TextLayout;

/// A colour for the characters that start within a range of the source, whatever their tags say.
struct TextTint {
  SourceRange range;
  Color color;
};

/// How a laid-out text is coloured. None of it changes the layout.
struct TextLook {
  /// Of the characters outside colour tags. Its alpha fades everything.
  Color color;
  /// These multiply `color` at the top of a capital and at the baseline.
  Color gradientTop, gradientBottom;
  Color outlineColor = Color::Hex(0x120C20);
  /// The outline's width, and how much further it reaches downward, in ems.
  float outline = 0.1f, shadow = 0.05f;
  size_t visibleCharacters = std::numeric_limits<size_t>::max();
  /// Where they overlap, the later one shows.
  std::span<const TextTint> tints;
};

/// Adds an arranged text to a list, with glyphs made for the size at which the screen shows them.
void DrawText(DrawList& list, const TextLayout& layout, const TextLook& look);

}  // namespace engine
