/*
 * Shows a string in two cached stages: Shaped turns the words and style into a layout, and
 * Arranged fits that layout into an area. Reshape drops the first stage, and shaping again drops
 * the second. Measuring needs only the first, so the preferred sizes can be asked for before the
 * rectangle is known.
 */
#include "engine/ui/Text.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Translations.h"

namespace engine {

REGISTER_CLASS(Text);

void Text::Describe(Schema<Text>& schema) {
  schema.Extends<Graphic>();
  schema.Field("text", &Text::text);
  schema.Field("term", &Text::term);
  schema.Field("font", &Text::font);
  schema.Field("size", &Text::size);
  schema.Field("minSize", &Text::minSize);
  schema.Field("align", &Text::align);
  schema.Field("wraps", &Text::wraps);
  schema.Field("richText", &Text::richText);
  schema.Field("italic", &Text::italic);
  schema.Field("lineSpacing", &Text::lineSpacing);
  schema.Field("gradient", &Text::gradient);
  schema.Field("outline", &Text::outline);
  schema.Field("outlineColor", &Text::outlineColor);
  schema.Field("shadow", &Text::shadow);
  schema.Operation("SetText", &Text::SetText);
}

void Text::Validate(const Json& fields, Reader& reader) {
  Assets& assets = reader.AssetsFor(fields);
  if (!font.empty() && !assets.Shared<FontLibrary>().Find(font)) fields.Fail("there is no font \"" + font + "\"");
  if (!term.empty() && !assets.Shared<Translations>().Find(term)) fields.Fail("there is no term \"" + term + "\"");
}

void Text::Created() {
  if (!term.empty()) SetText(GetScene().GetAssets().Shared<Translations>().Translate(term));
}

void Text::SetText(std::string_view value) {
  // A set text replaces the term. Created passes the translation through here too, so the term is
  // gone once it has been translated.
  term.clear();
  if (value == text) return;
  text = value;
  Reshape();
}

void Text::SetRichText(bool on) {
  if (std::exchange(richText, on) != on) Reshape();
}

void Text::SetFontSize(float value) {
  if (std::exchange(size, value) != value) Reshape();
}

void Text::Reshape() {
  isShaped = false;
  GetRect().InvalidateLayout();
}

TextLayout& Text::Shaped() const {
  if (std::exchange(isShaped, true)) return layout;
  Assets& assets = GetScene().GetAssets();
  const FontLibrary& fonts = assets.Shared<FontLibrary>();
  // A name that is not found falls back to the default font.
  const Font* named = fonts.Find(font);
  const TextStyle style{
      .font = named ? named : &fonts.Default(), .size = size, .richText = richText, .italic = italic, .lineSpacing = lineSpacing};
  layout.Shape(text, style, [&](std::string_view name) { return assets.Find<Sprite>("inline/" + std::string(name)); });
  // The old arrangement belongs to the old shaping, even if the room is the same.
  arrangedIn.reset();
  return layout;
}

const TextLayout& Text::Arranged(const Rect& area) {
  // The last value is the least scale: a size of 33 with a minSize of 22 may shrink to about 0.67.
  // The cap at 1 keeps a larger minSize from enlarging the text.
  const TextFrame frame{area, align.min, wraps, minSize > 0 ? std::min(minSize / size, 1.f) : 1};
  // Must come before the comparison, since a fresh shaping resets `arrangedIn`.
  Shaped();
  if (std::exchange(arrangedIn, frame) != frame) layout.Arrange(frame);
  return layout;
}

float Text::ShownSize() {
  const TextLayout& arranged = Arranged(GetRect().LocalRect());
  float least = size;
  for (const TextLayout::Slot& slot : arranged.Slots()) least = std::min(least, slot.size);
  // Slot sizes do not include the shrinking: a smallest slot of 20 at a scale of 0.8 gives 16.
  return least * arranged.Scale();
}

void Text::Draw(DrawList& list, const Rect& area) {
  if (text.empty()) return;
  DrawText(list, Arranged(area),
           {.color = color,
            .gradientTop = gradient.Evaluate(1),
            .gradientBottom = gradient.Evaluate(0),
            .outlineColor = outlineColor,
            .outline = outline,
            .shadow = shadow,
            .visibleCharacters = visibleCharacters,
            .tints = tints});
}

std::string Text::VisibleText() const {
  std::vector<RichCharacter> characters;
  ParseRichText(text, richText, characters);
  // The limit may exceed the number of characters, and resize would then add blank ones.
  characters.resize(std::min(characters.size(), visibleCharacters));
  std::string words;
  for (const RichCharacter& character : characters) {
    // Inline sprites have no words to give; other characters are copied from `text` by their
    // source range.
    if (character.code != RichCharacter::kSprite)
      words.append(text, character.source.begin, character.source.end - character.source.begin);
  }
  return words;
}

}  // namespace engine
