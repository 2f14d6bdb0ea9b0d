/*
 * Lists the problems that stopped start-up on a screen made from two JSON strings compiled into
 * the program. The constructor adds them as files to the screen's own Assets, and Begin then
 * instantiates the template, fills in the list and connects the quit button.
 */
#include "game/shell/RefusalScreen.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace grimvale {
namespace {

/// More lines than this would run off a phone's screen; the log has every one.
constexpr size_t kShownProblems = 8;

// Any installed sans-serif face will do: the shipped fonts may be what is damaged.
constexpr const char* kFonts = R"({"Plain": "sans-serif"})";
// Begin looks up "Problems" and "QuitButton" by name, so renaming either here means renaming it
// there. Rich text is off for the problems so that a bracket in a message shows as it is written.
constexpr const char* kLayout = R"({
  "RectTransform": {"anchor": "stretch"},
  "Canvas": {},
  "Image": {"color": "#17141F"},
  "children": {
    "Title": {
      "RectTransform": {"anchor": "top-stretch", "at": [0, -260], "size": [-120, 90]},
      "Text": {"text": "Grimvale cannot start", "size": 60, "color": "#F0C860"}
    },
    "Cause": {
      "RectTransform": {"anchor": "top-stretch", "at": [0, -400], "size": [-120, 140]},
      "Text": {"text": "Some of the files that the game is made of are missing or damaged:", "size": 36, "wraps": true,
               "color": "#E6E0F0"}
    },
    "Problems": {
      "RectTransform": {"anchor": [0, 0.3, 1, 0.7], "margin": [60, 0]},
      "Text": {"size": 32, "minSize": 18, "align": "top", "richText": false, "color": "#FF9C8C"}
    },
    "Advice": {
      "RectTransform": {"anchor": "bottom-stretch", "at": [0, 380], "size": [-120, 120]},
      "Text": {"text": "Installing the game again restores them. Your progress is kept apart and is not touched.", "size": 32,
               "wraps": true, "color": "#E6E0F0"}
    },
    "QuitButton": {
      "RectTransform": {"anchor": "bottom", "at": [0, 180], "size": [360, 120]},
      "Image": {"color": "#5A48A8"},
      "Button": {},
      "children": {"Label": {"RectTransform": {"anchor": "stretch"}, "Text": {"text": "Quit", "size": 40}}}
    }
  }
})";

// Ten problems give the first eight and then "and 2 more, which the log lists"; exactly eight give
// no such last line, and none give an empty string.
std::string ShownProblems(const std::vector<std::string>& problems) {
  std::string shown;
  for (size_t i = 0; i < problems.size() && i < kShownProblems; i++) shown += problems[i] + "\n\n";
  if (problems.size() > kShownProblems)
    shown += fmt::format("and {} more, which the log lists", problems.size() - kShownProblems);
  return shown;
}

}  // namespace

RefusalScreen::RefusalScreen(std::vector<std::string> problems) : problems(std::move(problems)) {
  // Both files must be in place before Begin, whose "Refusal" is the template added here as
  // templates/Refusal.json.
  assets.files.AddFile("fonts.json", kFonts);
  assets.files.AddFile("templates/Refusal.json", kLayout);
}

void RefusalScreen::Begin() {
  GameObject& screen = scene.Instantiate("Refusal");
  screen.FindChild("Problems")->GetComponent<Text>()->SetText(ShownProblems(problems));
  // The handler keeps a pointer to this object, so the screen must stay alive and at the same
  // address while its button can be clicked.
  screen.FindChild("QuitButton")->GetComponent<Button>()->onClick.Subscribe([this] { scene.RequestQuit(); });
}

}  // namespace grimvale
