/*
 * Stops game time while the rename view is enabled and saves the typed name once it passes the
 * word check. Enabling fills the field with the stored name; ending an edit sends the text through
 * CheckSwearList and then either to SetName or to a hint.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Schema.h"
#include "engine/text/Pattern.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

/// Lets the player rename himself, unless the word filter objects.
class NameChangeView : public Component {
 public:
  static void Describe(Schema<NameChangeView>& schema) {
    schema.Field("nameInputField", &NameChangeView::nameInputField);
    schema.Field("closeButton", &NameChangeView::closeButton);
    schema.Field("filteredWords", &NameChangeView::filteredWords);
    schema.Field("portugueseWords", &NameChangeView::portugueseWords);
    schema.Field("otherLanguageWords", &NameChangeView::otherLanguageWords);
    schema.Field("forbiddenPhrases", &NameChangeView::forbiddenPhrases);
  }

  /// True for an acceptable name.
  bool CheckSwearList(const std::string& checkTarget) const {
    const auto matches = [&](const std::string& words) { return Pattern(words, Pattern::Case::Ignore).IsFoundIn(checkTarget); };
    // Only the name is lowered here, so a phrase with a capital letter would never match: "AbC" is
    // searched as "abc".
    const auto holds = [name = ToLower(checkTarget)](const std::string& phrase) { return Contains(name, phrase); };
    // All three tests must find nothing, and the first hit ends the search. Of the two language
    // expressions just one is tried; only "pt" picks the Portuguese one.
    return std::ranges::none_of(filteredWords, matches) &&
           !matches(Desktop::Language() == "pt" ? portugueseWords : otherLanguageWords) &&
           std::ranges::none_of(forbiddenPhrases, holds);
  }

 private:
  void Enabled() override {
    GetTime().scale = 0;
    nameInputField->SetText(PlayerSaveData::GetPlayerSaveData()->playerName);
    Listen(nameInputField->onEndEdit, &NameChangeView::OnEndEdit);
  }

  // Pairs with Enabled; without it time would stay at scale 0 after the view closes.
  void Disabled() override { GetTime().scale = 1; }
  void Start() override {
    closeButton->onClick.Subscribe(this, [] { UIController::PressBack(); });
  }

  void OnEndEdit(const std::string& text) {
    // A refused text leaves the saved name as it was.
    if (!CheckSwearList(text)) return HintViewManager::PlayMessage("InvalidName");
    PlayerSaveData::GetPlayerSaveData()->SetName(text);
  }

  Ref<TextField> nameInputField;
  Ref<Button> closeButton;
  /// Regular expressions, matched in any letter case.
  std::vector<std::string> filteredWords;
  /// One more expression, chosen by the device's language.
  std::string portugueseWords, otherLanguageWords;
  /// Plain lower-case text: phrases about self-harm, and the beginnings of profile links.
  std::vector<std::string> forbiddenPhrases;
};

REGISTER_CLASS(NameChangeView);

}  // namespace grimvale
