#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A run of bytes in a text's source, tags included; `end` is one past the last.
struct SourceRange {
  size_t begin = 0, end = 0;

  bool Contains(size_t index) const { return index >= begin && index < end; }
  bool operator==(const SourceRange&) const = default;
};

/// One character of a text, with what the tags round it say.
struct RichCharacter {
  /// The code of an inline sprite.
  static constexpr char32_t kSprite = 0xFFFC;

  char32_t code = 0;
  SourceRange source;
  std::optional<Color> color;
  /// 0 outside any size tag.
  float size = 0;
  bool bold = false, italic = false;
  /// Where the name of an inline sprite is written.
  SourceRange spriteName;
};

/// Replaces `characters` with those of a source. With `readsTags`, these nest: `<color=#RRGGBB[AA]>`, `<size=N>`, `<b>`, `<i>`;
/// and
/// `<sprite name="X">` is one character. Any other or malformed tag is shown as it is written, a closing tag with nothing to
/// close is dropped, and one that is never closed lasts to the end.
void ParseRichText(std::string_view source, bool readsTags, std::vector<RichCharacter>& characters);

}  // namespace engine
