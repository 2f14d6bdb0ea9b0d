/*
 * Follows text from tagged source through shaping and arranging to the quads that draw it. A
 * layout is shaped once and can then be arranged again in other rooms; Arrange sets the scale,
 * slots and bounds that the later questions rely on. Characters keep the range of source they came
 * from, which lets the tests compare lines and words as plain strings.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/render/sprites/DrawList.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/text/DrawText.h"
#include "engine/text/Font.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(RichText, ShowsWhatItCannotRead) {
  // Stray closing tags vanish, while unknown or unfinished tags stay as text. A sprite becomes one
  // U+FFFC, and broken UTF-8 becomes U+FFFD; the overlong form of "<" in the last case must not
  // turn into a real one.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"<b>a</b></b></color>b", U"ab"},
      {"1 < 2 <i>x", U"1 < 2 x"},
      {"<color=#12>a<size=-3><blink><>", U"<color=#12>a<size=-3><blink><>"},
      {"<color=#FF0000", U"<color=#FF0000"},
      {"<sprite name=\"\"><sprite name=\"Gold\">", U"<sprite name=\"\">\uFFFC"},
      {"é\xC3<b>\xFF\xE2\x82", U"é\uFFFD\uFFFD\uFFFD"},
      {"\xC0\xBC\xED\xA0\x80", U"\uFFFD\uFFFD"},
  };
  std::vector<RichCharacter> characters;
  for (const auto& [source, shown] : cases) {
    ParseRichText(source, true, characters);
    EXPECT_TRUE(std::ranges::equal(characters, shown, {}, &RichCharacter::code)) << source;
  }
  ParseRichText("<b>a", false, characters);
  // With tags switched off, "<b>" counts as three ordinary characters.
  EXPECT_EQ(characters.size(), 4u);
}

TEST(RichText, TagsNest) {
  std::vector<RichCharacter> c;
  ParseRichText("<color=#FF0000>a<size=60><color=#00ff0000><b>b</color>c</b></size></color>d", true, c);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[1].color, Color::Hex(0x00FF00, 0));
  // The inner colour closes while the bold tag opened after it is still open: each kind of tag
  // nests on its own, so bold and size stay and only the colour falls back to red.
  EXPECT_EQ(c[2].color, Color::Hex(0xFF0000));
  EXPECT_TRUE(c[2].bold && c[2].size == 60);
  EXPECT_TRUE(!c[3].color && !c[3].bold && c[3].size == 0);
}

class TextLayoutTest : public testing::Test {
 protected:
  void Shape(std::string_view text) {
    // Kept in the fixture so that Cut can slice it by the ranges the characters carry.
    source = text;
    layout.Shape(source, {&font, 40}, [this](std::string_view name) { return name == "Gold" ? &coin : nullptr; });
  }
  float WidthOf(std::string_view text) {
    Shape(text);
    return layout.Measure().x;
  }
  std::vector<std::string> Lines(std::string_view text, float width) {
    Shape(text);
    layout.Arrange({{{0, 0}, {width, 500}}});
    std::vector<std::string> lines;
    for (size_t i = 0; i < layout.Slots().size(); i++) {
      // A new pen height marks a new line; slots and characters share their index.
      if (i == 0 || layout.Slots()[i].pen.y != layout.Slots()[i - 1].pen.y) lines.emplace_back();
      lines.back() += Cut(layout.Characters()[i].source);
    }
    return lines;
  }
  std::string Cut(SourceRange range) const { return source.substr(range.begin, range.end - range.begin); }

  Font font{std::make_shared<SystemFonts>(), "Lato:black"};
  Sprite coin{"Gold", {64, 64}, [](Int2 size) { return Bitmap(size, Texel::From(kWhite)); }};
  std::string source;
  TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsAtBlanksThenWhereItMust) {
  // The blank after "two" hangs over the edge without forcing a break, and a newline belongs to
  // the line it ends.
  EXPECT_THAT(Lines("one two three\n\nend", WidthOf("one two")), ElementsAre("one two ", "three\n", "\n", "end"));
  EXPECT_THAT(Lines("ooooo", WidthOf("ooo")), ElementsAre("ooo", "oo"));
  // Three characters would fit, but the full stop may not begin a line, so it takes the one before
  // it along.
  EXPECT_THAT(Lines("你好世。", WidthOf("你好世")), ElementsAre("你好", "世。"));
  // Even with no width at all, each line takes one character, so wrapping always moves on.
  EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitsAWord) {
  const float width = WidthOf("Legendary");
  layout.Arrange({.rect = {{0, 0}, {width * 0.7f, 500}}, .leastScale = 0.5f});
  // The scale comes out at or just under the 0.7 that the room allows.
  EXPECT_NEAR(layout.Scale(), 0.68f, 0.02f);
  EXPECT_TRUE(layout.Fits());
  EXPECT_LE(layout.Bounds().max.x, width * 0.7f + 0.1f);
  layout.Arrange({.rect = {{0, 0}, {width * 0.1f, 500}}, .leastScale = 0.5f});
  // A tenth of the width would need a scale of 0.1, so shrinking stops at the least one and the
  // word runs over.
  EXPECT_EQ(layout.Scale(), 0.5f);
  EXPECT_FALSE(layout.Fits());
  layout.Arrange({.rect = {{0, 0}, layout.Measure()}, .leastScale = 0.5f});
  EXPECT_EQ(layout.Scale(), 1);
  EXPECT_TRUE(layout.Fits());
}

TEST_F(TextLayoutTest, TellsWhereItsLinesLieAndWhetherTheyFit) {
  const float width = WidthOf("one two"), height = layout.Measure().y;
  Shape("one two three");
  // Centred in a room as wide as two words: two lines, the first as wide as the room.
  layout.Arrange({.rect = {{0, 0}, {width, 500}}});
  EXPECT_TRUE(layout.Fits());
  EXPECT_NEAR(layout.Bounds().Width(), width, 0.1f);
  EXPECT_NEAR(layout.Bounds().Height(), 2 * height, 0.1f);
  EXPECT_NEAR(layout.Bounds().Center().y, 250, 0.1f);
  // Too low for the second line, and it may not shrink.
  layout.Arrange({.rect = {{0, 0}, {width, height * 1.5f}}, .alignment = {0, 1}});
  EXPECT_FALSE(layout.Fits());
  // Aligned to the bottom, the two lines end at the room's lower edge and stick out half a line at
  // the top: 1.5 - 2 = -0.5 heights.
  EXPECT_NEAR(layout.Bounds().max.y, height * 1.5f, 0.1f);
  EXPECT_LT(layout.Bounds().min.y, 0);
  // Without wrapping, the line runs out of a narrow room.
  layout.Arrange({.rect = {{0, 0}, {width, 500}}, .wraps = false});
  EXPECT_FALSE(layout.Fits());
  EXPECT_GT(layout.Bounds().Width(), width);
}

TEST_F(TextLayoutTest, FallsBackForWhatTheFontLacks) {
  LogCapture log;
  font.AddFallback("no such file");
  Shape("‰龍한");
  ASSERT_EQ(layout.Glyphs().size(), 3u);
  EXPECT_EQ(layout.Glyphs()[0].face, &font.MainFace());
  // Glyph 0 is a font's sign for a missing character, so none may be left even though the first
  // fallback cannot be loaded.
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.id, 0u);
}

TEST_F(TextLayoutTest, FindsTheSourceOfAWordUnderAPoint) {
  Shape("<sprite name=\"Gold\">é <color=#FF0000>[Titan's Blow]</color>");
  layout.Arrange({{{-100, -100}, {100, 100}}});
  const auto wordAt = [&](size_t i) { return Cut(layout.WordAt(layout.BoxOf(i).Center()).value_or(SourceRange())); };
  // The tags give no characters, so 0 is the coin, 1 the "é", 3 the bracket, 5 the "i" of
  // "Titan's" and 15 the "w" of "Blow". The apostrophe does not split the word; the coin and the
  // bracket belong to none.
  EXPECT_THAT((std::vector{wordAt(0), wordAt(1), wordAt(3), wordAt(5), wordAt(15)}), ElementsAre("", "é", "", "Titan's", "Blow"));
  EXPECT_FALSE(layout.WordAt({0, 900}));
}

TEST_F(TextLayoutTest, DrawsInkFirstAndOnlyWhatIsVisibleInOneBatch) {
  Shape("a<sprite name=\"Gold\">bc");
  layout.Arrange({{{0, 0}, {500, 100}}});
  Atlas atlas;
  DrawList list(atlas);
  const TextTint tint{layout.Characters()[2].source, Color::Hex(0xFF0000)};
  DrawText(list, layout, {.outlineColor = kBlack, .visibleCharacters = 3, .tints = {&tint, 1}});

  std::vector<Texel> quads;
  // Four vertices make a quad and share its colour, so the first of each four will do.
  for (size_t i = 0; i < list.Vertices().size(); i += 4) quads.push_back(list.Vertices()[i].color);
  const Texel ink = Texel::From(kBlack), white = Texel::From(kWhite);
  // The ink of "a" and "b" lies below everything, then come the two letters, the second tinted,
  // and last the coin, which gets no ink. The "c" is beyond the three visible characters.
  EXPECT_THAT(quads, ElementsAre(ink, ink, white, Texel::From(tint.color), white));
  EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(TextLayoutTest, ScalingATextMakesFewGlyphPictures) {
  Shape("8");
  layout.Arrange({});
  Atlas atlas;
  DrawList list(atlas);
  for (float scale = 1.5f; scale > 1.01f; scale -= 0.01f) {
    list.SetTransform(Compose(Vec3(scale), kNoRotation, Vec3(scale)));
    DrawText(list, layout, {});
  }
  ASSERT_EQ(atlas.Pages().size(), 1u);
  // About fifty scales share at most seven pictures, since a picture of nearly the right size is
  // used again.
  EXPECT_LE(atlas.Pages().front().entries.size(), 7u);
}

}  // namespace
}  // namespace engine
