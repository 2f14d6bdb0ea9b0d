/*
 * Checks two parts of the combat interface through the objects they draw: the panel that shows a
 * fighter's abilities as cards, and a clickable affix name inside a line of text. Both tests build
 * the view, let frames or time pass, and then read child counts, texts or the view that opened.
 */
#include "AbilityFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/Input.h"
#include "game/combat/hud/AbilityCard.h"
#include "game/combat/hud/AbilityCardPanel.h"
#include "game/equipment/cards/AffixText.h"
#include "game/interface/UIController.h"

namespace grimvale {
namespace {

using AbilityViews = AbilityFixture;

TEST_F(AbilityViews, ACardCountsStacksAndTimeAndLeavesWithItsAbility) {
  GameObject& panel = *UIController::instance->SpawnRectTrasform("AbilityCardPanel(Hero)");
  panel.GetComponent<AbilityCardPanel>()->SetOwner(&hero);
  Give(hero, "Poison");
  Give(hero, "Poison");
  RunFor(0.6f);
  // Two gifts of the same ability share a card, so the second one raises the stack text to 2
  // instead of adding a child.
  ASSERT_EQ(panel.ChildCount(), 1);
  const auto shown = [&](const char* name) { return panel.FindDescendant(name)->GetComponent<Text>()->GetText(); };
  EXPECT_EQ(shown("Stacks") + " " + shown("Time") + " " + shown("Value"), "2 2 -6%");
  // With the 0.6 seconds before it, this makes 3.1 seconds, by which time the card is gone.
  RunFor(2.5f);
  EXPECT_EQ(panel.ChildCount(), 0);
}

TEST_F(AbilityViews, TappingABracketedAffixNameOpensItsDescription) {
  GameObject& line = Spawn(R"({"RectTransform": {"size": [900, 60]}, "AffixText": {},
      "Text": {"text": "Everything <color=#FF0000>[Crushing Blow]</color>", "size": 40, "align": "left"}})",
                           {.parent = &UIController::GetRectTransformWithLayer(8)->Object()});
  // The word is registered in lower case while the text shows capitals, so the match has to ignore
  // case.
  line.GetComponent<AffixText>()->AddClickableWord("[crushing blow]", "CrushingBlow");
  const auto tapOpens = [&](float fromLeft) {
    // The line is 900 wide, so subtracting 450 turns a distance from its left edge into an offset
    // from its centre: 320 becomes -130.
    const Vec2 point = line.GetComponent<RectTransform>()->ScreenRect().Center() + Vec2(fromLeft - 450, 0);
    scene.Get<Input>().PressPointer(point);
    Frames(1);
    scene.Get<Input>().ReleasePointer(point);
    Frames(1);
    return UIController::IsShowing("AffixDescriptionView");
  };
  // The miss is tried first, because nothing here closes the view once a tap has opened it.
  EXPECT_FALSE(tapOpens(60));
  ASSERT_TRUE(tapOpens(320));
  EXPECT_THAT(scene.FindObject("AffixDescriptionView(Clone)")->FindDescendant("Title")->GetComponent<Text>()->GetText(),
              testing::HasSubstr("Crushing"));
}

}  // namespace
}  // namespace grimvale
