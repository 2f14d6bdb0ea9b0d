/*
 * Shape parses a source, cuts it into runs of one face and size, and stores each character's
 * advance in its slot and each visible glyph in a list, all at full size. Arrange then seeks a
 * scale that fits the frame and sets the pens line by line. Measuring and placing both go through
 * LineFrom, so they agree on the breaks. BoxOf and WordAt read the pens and scale, and so need an
 * Arrange after the last Shape.
 */
#include "engine/text/TextLayout.h"

#include <hb.h>

#include "engine/render/sprites/Sprite.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

/// Keeps a text that was given exactly its measured width from wrapping on a rounding error.
constexpr float kSlack = 0.05f;

bool IsControl(char32_t code) { return code < ' ' || (code >= 0x7F && code < 0xA0); }
bool IsBlank(char32_t code) { return code == ' ' || code == 0x200B || code == 0x3000 || IsControl(code); }
/// Chinese and Japanese are written without blanks, and break between any two signs.
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，．！？：；）」』ー,.!?:;)";
  if (IsBlank(before)) return true;
  // "well-known" may part after its hyphen, but "-5" may not, since digits come before "A".
  if (before == '-') return after >= 'A';
  return (IsIdeographic(before) || IsIdeographic(after)) && kNeverFirst.find(after) == std::u32string_view::npos;
}

bool IsInWord(char32_t code) {
  const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
  // The categories of letters, marks and numbers follow one another.
  return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER && category <= HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER;
}

}  // namespace

void TextLayout::Shape(std::string_view source, const TextStyle& style, const SpriteFinder& findSprite) {
  capHeight = style.font->MainFace().CapHeight();
  lineSpacing = style.lineSpacing;
  ParseRichText(source, style.richText, characters);
  slots.assign(characters.size(), {});
  glyphs.clear();

  const Face* runFace = nullptr;
  size_t runBegin = 0;
  for (size_t i = 0; i < characters.size(); i++) {
    RichCharacter& character = characters[i];
    Slot& slot = slots[i];
    character.bold |= style.bold;
    character.italic |= style.italic;
    slot.size = character.size > 0 ? character.size : style.size;

    const Face* face = nullptr;
    if (const auto [begin, end] = character.spriteName; end > begin) {
      slot.sprite = findSprite ? findSprite(source.substr(begin, end - begin)) : nullptr;
      // A sprite of 64 by 32 at size 20 advances 20 * 1.15 * 2 = 46. One that is not found keeps
      // an advance of 0.
      if (slot.sprite) slot.advance = slot.size * kSpriteHeight * slot.sprite->Size().x / slot.sprite->Size().y;
    } else if (character.code == '\t') {
      slot.advance = slot.size;
    } else if (!IsControl(character.code)) {
      face = &style.font->FaceFor(character.code);
    }
    // A run goes on while face and size stay the same; bold and italic do not end it. Sprites,
    // tabs and line ends have no face, so they part the runs around them and are never shaped.
    if (face == runFace && slot.size == slots[runBegin].size) continue;
    if (runFace) ShapeRun(*runFace, runBegin, i);
    runFace = face;
    runBegin = i;
  }
  if (runFace) ShapeRun(*runFace, runBegin, characters.size());
}

void TextLayout::ShapeRun(const Face& face, size_t begin, size_t end) {
  run.clear();
  for (size_t i = begin; i < end; i++) run += characters[i].code;
  for (const Face::ShapedGlyph& shaped : face.Shape(run)) {
    const auto index = static_cast<uint32_t>(begin + shaped.character);
    Slot& slot = slots[index];
    // Blanks advance the pen but leave no glyph. Several glyphs may belong to one character, so
    // each starts at the advance gathered so far.
    if (!IsBlank(characters[index].code))
      glyphs.push_back({&face, shaped.id, index, shaped.offset * slot.size + Vec2(slot.advance, 0)});
    slot.advance += (shaped.advance + (characters[index].bold ? Face::kBoldWeight : 0)) * slot.size;
  }
}

// Takes characters from a valid index until the next would cross the width, then goes back to the
// last allowed break. With advances of 10 and a width of 35, "ab cd" overflows at "c" (30 + 10)
// and returns the line saved before it: end 3, width 20. The first visible character is accepted
// however wide it is, so a line is never empty and the callers' loops move on.
TextLayout::Line TextLayout::LineFrom(size_t begin, float width) const {
  Line line{begin}, atLastBreak;
  float pen = 0;
  for (size_t i = begin; i < characters.size(); i++) {
    const char32_t code = characters[i].code;
    // Blanks hang over the edge, and count for nothing at a line's end.
    if (!IsBlank(code) && line.width > 0) {
      if (MayBreakBetween(characters[i - 1].code, code)) atLastBreak = line;
      if (pen + slots[i].advance > width + kSlack) {
        line.splitsWord = true;
        // Without a break to go back to, the line ends inside the word and says so. The saved line
        // was copied before the flag was set.
        return atLastBreak.end > begin ? atLastBreak : line;
      }
    }
    pen += slots[i].advance;
    line = {i + 1, IsBlank(code) ? line.width : pen, std::max(line.size, slots[i].size)};
    if (code == '\n') break;
  }
  return line;
}

TextLayout::Extent TextLayout::ExtentAt(float width) const {
  Extent extent;
  for (size_t begin = 0; begin < characters.size();) {
    const Line line = LineFrom(begin, width);
    begin = line.end;
    extent.size.x = std::max(extent.size.x, line.width);
    // The last line has no spacing after it: two lines of size 20 with a spacing of 1.5 take 24 *
    // 1.5 + 24 = 60.
    extent.size.y += line.size * kLineHeight * (begin < characters.size() ? lineSpacing : 1);
    extent.splitsWord |= line.splitsWord;
  }
  return extent;
}

Vec2 TextLayout::Measure(float width) const { return ExtentAt(width).size; }

std::pair<float, bool> TextLayout::ScaleFor(const TextFrame& frame) const {
  // Few sizes mean few glyph pictures.
  constexpr float kStep = 0.95f;
  const float least = std::max(frame.leastScale, 0.05f);
  const auto fitsAt = [&](float tried) {
    // The layout is kept at full size, so the room grows instead: 100 pixels at a scale of 0.5
    // hold 200 units.
    const Vec2 room = frame.rect.Size() / tried;
    const Extent extent = ExtentAt(frame.wraps ? room.x : kInfinity);
    return !extent.splitsWord && extent.size.x <= room.x + kSlack && extent.size.y <= room.y + kSlack;
  };
  for (float tried = 1; tried > least; tried *= kStep) {
    if (fitsAt(tried)) return {tried, true};
  }
  // The steps may jump over the least scale, so it is tried by itself: for 0.9 they are 1, 0.95
  // and 0.9025, then 0.9. The cap keeps a least scale above 1 from enlarging the text.
  const float last = std::min(least, 1.f);
  return {last, fitsAt(last)};
}

void TextLayout::Arrange(const TextFrame& frame) {
  std::tie(scale, fits) = ScaleFor(frame);
  const Vec2 room = frame.rect.Size();
  const float width = frame.wraps ? room.x / scale : kInfinity;
  // The height left over is shared out by the alignment: with 100 of room, 40 of text and 0.5, the
  // top lies 30 below the upper edge. For a text that is too tall the remainder is negative, and a
  // centred one runs over both edges alike.
  float top = frame.rect.max.y - (room.y - Measure(width).y * scale) * (1 - frame.alignment.y);
  // Starts inside out so that the first line sets every side; a text without characters leaves it
  // so.
  bounds = {Vec2(kInfinity), Vec2(-kInfinity)};
  for (size_t begin = 0; begin < characters.size();) {
    const Line line = LineFrom(begin, width);
    // Capitals stand in the middle of their line whatever the font, so that centred labels look centred.
    Vec2 pen(frame.rect.min.x + (room.x - line.width * scale) * frame.alignment.x,
             top - line.size * scale * (kLineHeight + capHeight) / 2);
    const float bottom = top - line.size * scale * kLineHeight;
    bounds = {glm::min(bounds.min, Vec2(pen.x, bottom)), glm::max(bounds.max, Vec2(pen.x + line.width * scale, top))};
    for (; begin < line.end; begin++) {
      slots[begin].pen = pen;
      pen.x += slots[begin].advance * scale;
    }
    top -= line.size * scale * kLineHeight * lineSpacing;
  }
}

Rect TextLayout::BoxOf(size_t character) const {
  const Slot& slot = slots[character];
  const Vec2 size = Vec2(slot.advance, slot.size * kLineHeight) * scale;
  // The box is centred on the middle of a capital, as the line is. At size 20, scale 1 and a cap
  // height of 0.7, it reaches from 5 below the baseline to 19 above.
  return Rect::Centered(slot.pen + Vec2(size.x, slot.size * scale * capHeight) / 2.f, size);
}

std::optional<SourceRange> TextLayout::WordAt(Vec2 point) const {
  const auto inWord = [this](size_t i) { return i < characters.size() && IsInWord(characters[i].code); };
  const auto belongs = [&](size_t i) {
    if (i >= characters.size()) return false;
    const char32_t code = characters[i].code;
    // A hyphen or apostrophe counts only between two word characters, as in "don't". At index 0, i
    // - 1 wraps to a huge number, which inWord rejects by its bounds check.
    return inWord(i) || ((code == '-' || code == '\'' || code == U'’') && inWord(i - 1) && inWord(i + 1));
  };
  for (size_t hit = 0; hit < characters.size(); hit++) {
    if (!BoxOf(hit).Contains(point) || !belongs(hit)) continue;
    size_t first = hit, last = hit;
    while (first > 0 && belongs(first - 1)) first--;
    while (belongs(last + 1)) last++;
    // Tags written between the first and last character fall within the range.
    return SourceRange{characters[first].source.begin, characters[last].source.end};
  }
  return std::nullopt;
}

}  // namespace engine
