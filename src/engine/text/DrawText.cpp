#include "engine/text/DrawText.h"

#include "engine/render/sprites/DrawList.h"
#include "engine/text/Face.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// In pixels to the em.
constexpr float kSmallestPicture = 4, kLargestPicture = 256, kLargestPhased = 28;

/// A glyph's pictures, and where they go.
struct Stamp {
  const Face::GlyphPictures* pictures;
  Vec2 pen;
  float unitsPerTexel;

  Rect Place(const Face::Picture& picture) const {
    return {pen + picture.box.min * unitsPerTexel, pen + picture.box.max * unitsPerTexel};
  }
};

Stamp StampOf(DrawList& list, const TextLayout& layout, const TextLayout::Glyph& glyph, const TextLook& look) {
  const TextLayout::Slot& slot = layout.Slots()[glyph.character];
  const RichCharacter& character = layout.Characters()[glyph.character];
  const float size = slot.size * layout.Scale(), density = list.PixelsPerLocalUnit(), pixels = size * density;
  Stamp stamp{nullptr, slot.pen + glyph.offset * layout.Scale(), 1 / density};
  Face::Rendering rendering{.id = glyph.id, .bold = character.bold, .italic = character.italic};

  if (list.IsUnscaled() && pixels >= kSmallestPicture && pixels <= kLargestPicture) {
    // Texels meet pixels. Small glyphs come in three phases, since whole pixels would space them unevenly.
    rendering.size = RoundToInt(pixels * 4) * 16;
    const float exact = stamp.pen.x;
    const bool isPhased = pixels <= kLargestPhased;
    stamp.pen = list.SnapToPixel(stamp.pen - Vec2(isPhased ? 1 / (3 * density) : 0, 0));
    if (isPhased) rendering.phase = std::clamp(RoundToInt((exact - stamp.pen.x) * density * 3), 0, 2) * 21;
  } else {
    // A text that is being scaled passes through many sizes, so it shrinks pictures from a short ladder of them.
    const float rung = std::exp2(std::ceil(2 * std::log2(std::clamp(pixels, kSmallestPicture, kLargestPicture))) / 2);
    rendering.size = RoundToInt(rung * 64);
    stamp.unitsPerTexel = size / rung;
  }
  rendering.outline = RoundToInt(Clamp01(look.outline) * rendering.size);
  rendering.shadow = RoundToInt(Clamp01(look.shadow) * rendering.size);
  stamp.pictures = &glyph.face->Pictures(list.GetAtlas(), rendering);
  return stamp;
}

/// The colour that a tint or a tag gives a character.
std::optional<Color> OwnColor(const RichCharacter& character, const TextLook& look) {
  std::optional<Color> color = character.color;
  for (const TextTint& tint : look.tints) {
    if (tint.range.Contains(character.source.begin)) color = tint.color;
  }
  return color;
}

}  // namespace

void DrawText(DrawList& list, const TextLayout& layout, const TextLook& look) {
  if (look.color.a <= 0 || !(list.PixelsPerLocalUnit() > 0)) return;
  const auto alphaOf = [&](size_t character) {
    return look.color.a * OwnColor(layout.Characters()[character], look).value_or(kWhite).a;
  };

  // All the ink goes first, or a glyph's outline would bite into its neighbour.
  for (const bool isInk : {true, false}) {
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
      if (glyph.character >= look.visibleCharacters) continue;
      const Stamp stamp = StampOf(list, layout, glyph, look);
      const Face::Picture& picture = isInk ? stamp.pictures->ink : stamp.pictures->fill;
      if (picture.box.IsEmpty()) continue;
      const Rect rect = stamp.Place(picture);
      const float alpha = alphaOf(glyph.character);

      if (isInk) {
        // Ink shows through a fading glyph and would blacken it, so it fades sooner.
        const Color ink = look.outlineColor.WithAlpha(look.outlineColor.a * alpha * alpha);
        list.Glyph(picture.region, rect, ink, ink);
      } else if (const std::optional<Color> own = OwnColor(layout.Characters()[glyph.character], look)) {
        list.Glyph(picture.region, rect, own->WithAlpha(alpha), own->WithAlpha(alpha));
      } else {
        const float capital = layout.CapHeight() * layout.Slots()[glyph.character].size * layout.Scale();
        const auto colorAt = [&](float y) {
          return look.color * Lerp(look.gradientBottom, look.gradientTop, (y - stamp.pen.y) / capital);
        };
        list.Glyph(picture.region, rect, colorAt(rect.min.y), colorAt(rect.max.y));
      }
    }
  }

  for (size_t i = 0; i < std::min(layout.Slots().size(), look.visibleCharacters); i++) {
    const TextLayout::Slot& slot = layout.Slots()[i];
    if (!slot.sprite) continue;
    const Vec2 size = Vec2(slot.advance, slot.size * TextLayout::kSpriteHeight) * layout.Scale();
    list.Quad({slot.sprite}, Rect::Centered(layout.BoxOf(i).Center(), size), kWhite.WithAlpha(alphaOf(i)));
  }
}

}  // namespace engine
