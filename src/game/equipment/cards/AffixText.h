#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/services/Engine.h"
#include "game/services/TemplateNames.h"

namespace engine {
class Text;
struct SourceRange;
}  // namespace engine

namespace grimvale {

/// A line in which affix names can be tapped to read what they mean.
class AffixText : public Component, public IPointerHandler {
 public:
  static constexpr std::string_view AffixDescriptionViewPrefabPath = named::AffixDescriptionView;

  static void Describe(Schema<AffixText>& schema);

  /// Case does not count. A name of several words is registered with its brackets.
  void AddClickableWord(std::string_view word, std::string_view dataKey);
  bool IsClickableWord(std::string_view word) const { return clickableStringDict.contains(ToLower(Trim(word))); }
  static std::string NormalizeClickableWord(std::string_view word) { return std::string(Trim(word)); }

  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;

  /// The one on this object unless given.
  Ref<Text> text;

 private:
  void Created() override;
  std::string_view Source(SourceRange range) const;
  std::optional<SourceRange> ClickableRange(SourceRange word) const;

  /// The colour of a name while it is pressed.
  Color clickedWordColor = Color::Hex(0x808080);
  /// Affix families by lower-case word.
  StringMap<std::string> clickableStringDict;
  /// The family of the name that is being pressed.
  std::string cachedAffixKey;
};

}  // namespace grimvale
