#pragma once

#include "engine/core/Gradient.h"
#include "engine/text/DrawText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Rich text in an object's rectangle. It is shaped again only when its words change, and arranged again only when its room does.
class Text : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// Off, tags are shown as they are written: use it for what a player typed.
  void SetRichText(bool on);
  float FontSize() const { return size; }
  /// How far it may shrink to fit; 0 if it keeps its size.
  float MinSize() const { return minSize; }
  void SetFontSize(float value);
  void SetVisibleCharacters(size_t count) { visibleCharacters = count; }
  void Tint(SourceRange range, Color tint) { tints.push_back({range, tint}); }
  void ClearTints() { tints.clear(); }
  /// Whether its words keep within its rectangle, shrunk no further than allowed.
  bool Fits() { return Arranged(GetRect().LocalRect()).Fits(); }
  /// The size of its smallest letters as they are drawn, once shrunk to fit, in the object's own units.
  float ShownSize();
  /// Where its lines lie, in the object's own space.
  Rect WordsArea() { return Arranged(GetRect().LocalRect()).Bounds(); }
  /// The word under a point of the object's own space.
  std::optional<SourceRange> WordAt(Vec2 point) { return Arranged(GetRect().LocalRect()).WordAt(point); }

  void Draw(DrawList& list, const Rect& area) override;
  float PreferredWidth() const override { return std::ceil(Shaped().Measure().x); }
  float PreferredHeight(float width) const override { return Shaped().Measure(wraps ? width : kInfinity).y; }
  std::string VisibleText() const override;

  /// Multiplies the colour, from the baseline up. Only its two ends count.
  Gradient gradient;

 protected:
  void Created() override;

 private:
  void Validate(const Json& fields, Reader& reader) override;
  void Reshape();
  TextLayout& Shaped() const;
  const TextLayout& Arranged(const Rect& area);

  /// A literal text.
  std::string text;
  /// A term whose translation is shown instead.
  std::string term;
  /// A name from fonts.json; the default font when empty.
  std::string font;
  float size = 33;
  /// When given, the text shrinks to fit, down to this size.
  float minSize = 0;
  /// Where the words lie in the rectangle: an anchor preset.
  Anchor align;
  bool wraps = true, richText = true, italic = false;
  float lineSpacing = 1;
  Color outlineColor = TextLook().outlineColor;
  /// The outline's width, and how much further it reaches downward, in ems.
  float outline = TextLook().outline, shadow = TextLook().shadow;

  size_t visibleCharacters = TextLook().visibleCharacters;
  std::vector<TextTint> tints;
  mutable TextLayout layout;
  mutable bool isShaped = false;
  mutable std::optional<TextFrame> arrangedIn;
};

}  // namespace engine
