/*
 * Keeps the text as UTF-8 and the caret as a byte offset into it, moved by whole characters.
 * Typing, deleting and SetText all go through Replace, which filters and limits the new text,
 * moves the caret and calls Show to lay the line out again. An edit starts by taking the keyboard
 * focus and ends only in FocusLost, whichever way the focus goes.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

int CountCharacters(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

}  // namespace

REGISTER_CLASS(TextField);

void TextField::Describe(Schema<TextField>& schema) {
  schema.Field("text", &TextField::text);
  schema.Field("display", &TextField::display);
  schema.Field("placeholder", &TextField::placeholder);
  schema.Field("caret", &TextField::caret);
  schema.Field("password", &TextField::password);
  schema.Field("maxLength", &TextField::maxLength);
  schema.Field("onValueChanged", &TextField::onValueChanged);
  schema.Field("onEndEdit", &TextField::onEndEdit);
}

void TextField::SetText(std::string_view value) { Replace(0, text.size(), value); }

void TextField::BeginEdit() {
  GetScene().Get<Input>().SetFocus(this);
  editing = true;
  caretOffset = text.size();
  Show();
}

void TextField::EndEdit() {
  // This comes back through FocusLost, which raises the event, so it must not be raised here as
  // well.
  if (editing) GetScene().Get<Input>().SetFocus(nullptr);
}

void TextField::FocusLost() {
  editing = false;
  Show();
  onEndEdit.Raise(std::string(text));
}

void TextField::Update() {
  blinkTime += GetTime().unscaledDelta;
  if (caret) caret->Object().SetActive(editing && std::fmod(blinkTime, 1.f) < 0.6f);
}

void TextField::TextTyped(std::string_view utf8) { Replace(caretOffset, caretOffset, utf8); }

void TextField::KeyPressed(Key key) {
  switch (key) {
    case Key::Enter:
    case Key::Escape: return EndEdit();
    case Key::Backspace: return Replace(Previous(), caretOffset, {});
    case Key::Delete: return Replace(caretOffset, Next(), {});
    case Key::Left: caretOffset = Previous(); break;
    case Key::Right: caretOffset = Next(); break;
    case Key::Home: caretOffset = 0; break;
    case Key::End: caretOffset = text.size(); break;
  }
  Show();
}

size_t TextField::Previous() const {
  size_t offset = caretOffset;
  while (offset > 0 && !StartsCharacter(text[--offset])) continue;
  return offset;
}

size_t TextField::Next() const {
  size_t offset = caretOffset;
  if (offset < text.size()) NextCharacter(text, offset);
  return offset;
}

void TextField::Replace(size_t from, size_t to, std::string_view utf8) {
  std::string edited = text.substr(0, from);
  // The limit counts characters, not bytes, and leaves out the part being replaced.
  int room = maxLength - CountCharacters(edited) - CountCharacters(text.substr(to));
  for (size_t offset = 0; offset < utf8.size() && room > 0;) {
    const size_t start = offset;
    const char32_t character = NextCharacter(utf8, offset);
    // Skipped characters use up no room. Pasted line breaks are dropped here, so the text stays
    // one line.
    if (character < ' ' || character == 0x7F || character == kReplacementCharacter) continue;
    edited += utf8.substr(start, offset - start);
    room--;
  }
  caretOffset = edited.size();
  edited += text.substr(to);
  const bool changed = std::exchange(text, edited) != edited;
  Show();
  // Raised last and with the local copy, so that a listener may call SetText.
  if (changed) onValueChanged.Raise(edited);
}

std::string TextField::Displayed(std::string_view part) const {
  if (!password) return std::string(part);
  std::string dots;
  for (int i = CountCharacters(part); i > 0; i--) dots += "•";
  return dots;
}

void TextField::Show() {
  blinkTime = 0;
  if (placeholder) placeholder->SetActive(text.empty());
  if (!display) return;
  display->SetRichText(false);
  // The part before the caret is set first, only to measure where the caret stands.
  display->SetText(Displayed(std::string_view(text).substr(0, editing ? caretOffset : 0)));
  const float caretX = display->PreferredWidth();
  display->SetText(Displayed(text));
  RectTransform& line = display->GetRect();
  line.SetAnchoredPosition({std::min(line.Size().x - caretX - 8, 0.f), 0.f});
  if (caret) caret->SetAnchoredPosition({caretX, 0.f});
}

}  // namespace engine
