#pragma once

#include <functional>
#include <span>

#include "engine/core/Rect.h"
#include "engine/text/RichText.h"

namespace engine {

class Face;
class Font;
class Sprite;

/// How a text's characters are chosen and sized.
struct TextStyle {
  const Font* font = nullptr;
  float size = 33;
  bool richText = true, bold = false, italic = false;
  /// The distance between baselines, as a multiple of the usual one.
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

/// The room that a text is given.
struct TextFrame {
  Rect rect;
  /// Where the text lies in the room: (0, 0) is bottom left, (1, 1) top right.
  Vec2 alignment{0.5f};
  bool wraps = true;
  /// The text shrinks until it fits, but not below this share of its size.
  float leastScale = 1;

  bool operator==(const TextFrame&) const = default;
};

/// Turns a source into placed glyphs, with y up. Shape once for a source and style, then Arrange for each frame that it is given.
class TextLayout {
 public:
  using SpriteFinder = std::function<const Sprite*(std::string_view name)>;

  /// Where the character of the same index went.
  struct Slot {
    /// Before shrinking.
    float size = 0, advance = 0;
    /// On the baseline.
    Vec2 pen{0.f};
    const Sprite* sprite = nullptr;
  };
  struct Glyph {
    const Face* face;
    uint32_t id, character;
    /// From its character's pen, before shrinking.
    Vec2 offset;
  };

  /// The height of a line, and that of an inline sprite, in ems.
  static constexpr float kLineHeight = 1.2f, kSpriteHeight = 1.15f;

  void Shape(std::string_view source, const TextStyle& style, const SpriteFinder& findSprite = {});
  void Arrange(const TextFrame& frame);
  /// The room that the shaped text takes, at its full size, when it wraps at a width.
  Vec2 Measure(float width = kInfinity) const;

  /// The word, a run of letters and digits, that lies under a point.
  std::optional<SourceRange> WordAt(Vec2 point) const;
  /// As wide as the character's advance and as tall as its line would be.
  Rect BoxOf(size_t character) const;

  std::span<const RichCharacter> Characters() const { return characters; }
  std::span<const Slot> Slots() const { return slots; }
  std::span<const Glyph> Glyphs() const { return glyphs; }
  /// How far the last arrangement shrank the text.
  float Scale() const { return scale; }
  /// Whether the last arrangement kept within its room, whole words on each line; the text runs over its edges otherwise.
  bool Fits() const { return fits; }
  /// The room that the lines of the last arrangement take.
  const Rect& Bounds() const { return bounds; }
  /// The height of a capital, in ems.
  float CapHeight() const { return capHeight; }

 private:
  struct Line {
    size_t end = 0;
    float width = 0, size = 0;
    bool splitsWord = false;
  };
  struct Extent {
    Vec2 size{0.f};
    bool splitsWord = false;
  };

  void ShapeRun(const Face& face, size_t begin, size_t end);
  Line LineFrom(size_t begin, float width) const;
  Extent ExtentAt(float width) const;
  /// The largest step that fits, or else the least.
  std::pair<float, bool> ScaleFor(const TextFrame& frame) const;

  std::vector<RichCharacter> characters;
  std::vector<Slot> slots;
  std::vector<Glyph> glyphs;
  std::u32string run;
  float capHeight = 0, lineSpacing = 1, scale = 1;
  bool fits = true;
  Rect bounds;
};

}  // namespace engine
