/*
 * Turns registered words of a text into tap targets that open an explanation. A press finds the
 * word under the pointer, tints it and keeps its affix key; the release clears the tint and opens
 * the popup for that key. The key travels between the two events in cachedAffixKey.
 */
#include "game/equipment/cards/AffixText.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/equipment/cards/AffixDescriptionView.h"
#include "game/interface/UIController.h"

namespace grimvale {
namespace {

constexpr int kDescriptionLayer = 8;

}  // namespace

REGISTER_CLASS(AffixText);

void AffixText::Describe(Schema<AffixText>& schema) {
  schema.Field("text", &AffixText::text);
  schema.Field("clickedWordColor", &AffixText::clickedWordColor);
}

void AffixText::Created() {
  if (!text) text = GetComponent<Text>();
}

void AffixText::AddClickableWord(std::string_view word, std::string_view dataKey) {
  // Blank words and blank keys are ignored. Registering a word again, in whatever case, replaces
  // its key.
  if (!Trim(word).empty() && !Trim(dataKey).empty()) clickableStringDict[ToLower(Trim(word))] = Trim(dataKey);
}

void AffixText::PointerDown(const PointerEvent& event) {
  const std::optional<SourceRange> word = text->WordAt(text->GetRect().ScreenToLocal(event.position));
  const std::optional<SourceRange> range = word ? ClickableRange(*word) : std::nullopt;
  if (!range) return;
  text->Tint(*range, clickedWordColor);
  LogInfo("Clicked on clickable word: {}", Source(*range));
  // The lookup finds an entry because ClickableRange returns just those ranges that
  // IsClickableWord accepted with the same trimming and lower-casing.
  cachedAffixKey = clickableStringDict.at(ToLower(Trim(Source(*range))));
  LogInfo("dataKey is: {}", cachedAffixKey);
}

void AffixText::PointerUp(const PointerEvent&) {
  text->ClearTints();
  // Taking the key out empties the member, so another release without a new press opens nothing.
  const std::string key = std::exchange(cachedAffixKey, {});
  if (key.empty()) return;
  if (GameObject* view = UIController::PopupUI(AffixDescriptionViewPrefabPath, kDescriptionLayer))
    view->GetComponent<AffixDescriptionView>()->Bind(key);
}

std::string_view AffixText::Source(SourceRange range) const {
  return std::string_view(text->GetText()).substr(range.begin, range.end - range.begin);
}

std::optional<SourceRange> AffixText::ClickableRange(SourceRange word) const {
  if (IsClickableWord(Source(word))) return word;
  // A tap hits one word, but a longer name is registered with its brackets. Tapping "Blow" in
  // "[Crushing Blow]" finds brackets at 0 and 14, and the range 0 to 15 covers the whole name.
  // Brackets of two different names give a string that is not registered, so the tap is ignored.
  const size_t open = text->GetText().rfind('[', word.begin), close = text->GetText().find(']', word.begin);
  if (open == std::string::npos || close == std::string::npos) return {};
  const SourceRange bracketed{open, close + 1};
  return IsClickableWord(Source(bracketed)) ? std::optional(bracketed) : std::nullopt;
}

}  // namespace grimvale
