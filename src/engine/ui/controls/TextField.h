#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/Input.h"

namespace engine {

class Text;

/// One line of text that the player edits after pressing it. Enter, or a press elsewhere, ends the edit.
class TextField : public Widget, public IPointerHandler, public IKeyHandler {
 public:
  static void Describe(Schema<TextField>& schema);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  bool IsEditing() const { return editing; }
  void BeginEdit();

  Event<const std::string&> onValueChanged;
  /// Comes once for each edit.
  Event<const std::string&> onEndEdit;

 private:
  void Enabled() override { Show(); }
  void Disabled() override { EndEdit(); }
  void Update() override;
  void PointerDown(const PointerEvent& event) override { BeginEdit(); }
  void TextTyped(std::string_view utf8) override;
  void KeyPressed(Key key) override;
  void FocusLost() override;

  void EndEdit();
  /// Replaces a range of bytes with what is printable of a text, as far as the limit allows.
  void Replace(size_t from, size_t to, std::string_view utf8);
  size_t Previous() const;
  size_t Next() const;
  std::string Displayed(std::string_view part) const;
  void Show();

  std::string text;
  /// Shows the text. It is left-aligned, does not wrap, and slides inside its parent to keep the caret in view.
  Ref<Text> display;
  /// Shown while the text is empty.
  Ref<GameObject> placeholder;
  /// A child of the display, anchored at its left.
  Ref<RectTransform> caret;
  /// Shows a dot for each character.
  bool password = false;
  int maxLength = 256;

  bool editing = false;
  size_t caretOffset = 0;
  float blinkTime = 0;
};

}  // namespace engine
