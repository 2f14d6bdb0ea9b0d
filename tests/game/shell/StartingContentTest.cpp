/*
 * Runs the start-up loading over the shipped files, first as they are and then with one file
 * replaced or removed at a time, and checks the problems it returns. Each damaged case gets its
 * own Assets, so no damage carries over to the next. The last test builds the refusal screen from
 * problem lines written in the test, loads no content for it, and presses its button through the
 * scene's input.
 */
#include "game/shell/StartingContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/ShippedContent.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/input/Input.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/shell/RefusalScreen.h"

namespace grimvale {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::IsEmpty;

// This is the baseline for the damage cases below: undamaged content gives no problem, so one
// found there comes from the damage.
TEST(StartingContentTest, TheShippedContentIsSoundAndItsTablesAreLoaded) {
  const LogCapture log;
  Assets assets(ShippedContentRoots());
  const StartingContent starting = LoadStartingContent(assets, {});
  EXPECT_THAT(starting.problems, IsEmpty());
  EXPECT_THAT(log.errors, IsEmpty());
  // The number of rows is fixed here, so adding or removing a rune in the shipped table means
  // changing it too.
  EXPECT_EQ(starting.tables->GetAllGameData<RuneData>().size(), 16u);
}

// Each kind of content that start-up reads, damaged in each way. A problem must name the file, and its line where there is one.
TEST(StartingContentTest, EachDamagedFileIsNamedWithItsPlace) {
  struct Damage {
    const char* file;
    const char* text;  // nothing: the file is gone
    // Used as a regular expression, so a dot matches any character and .* can skip wording that is
    // not checked. Brackets or parentheses in a new row would need escaping.
    const char* named;
  };
  // An expectation that ends in "1: " fixes the file and line but leaves the wording open. A
  // removed file has no line to give, and a removed template is reported without its subfolder:
  // templates/shell/Game.json becomes templates/Game.json.
  const Damage damages[] = {
      {"fonts.json", "{\"URSB SDF\": ", "fonts.json:1: syntax error"},
      {"fonts.json", "[\"Lato\"]", "fonts.json:1: "},
      {"fonts.json", "{}", "fonts.json:1: at least one font is needed"},
      {"fonts.json", "{\"Plain\": \"Lato\"}", "fonts.json: there is no font \"URSB SDF\""},
      {"fonts.json", nullptr, "the content has no fonts.json"},
      {"layers.json", "{\"layers\": [\"Default\",]}", "layers.json:1: syntax error"},
      {"layers.json", "{\"layers\": \"Default\"}", "layers.json:1: "},
      {"layers.json", "{}", "layers.json:1: "},
      {"layers.json", nullptr, "the content has no layers.json"},
      {"settings/CloudDatabaseSetting.json", "{\"databaseURL\": }", "settings/CloudDatabaseSetting.json:1: syntax error"},
      {"settings/CloudDatabaseSetting.json", "{\"databaseURL\": 5}", "settings/CloudDatabaseSetting.json:1: "},
      {"settings/CloudDatabaseSetting.json", "{}", "settings/CloudDatabaseSetting.json:1: there is no databaseURL"},
      {"settings/CloudDatabaseSetting.json", nullptr, "there is no \"CloudDatabaseSetting\" among the settings"},
      {"templates/shell/Game.json", "{\"GameManager\": ", "templates/shell/Game.json:1: syntax error"},
      {"templates/shell/Game.json", "[]", "templates/shell/Game.json:1: "},
      {"templates/shell/Game.json", "{}", "templates/shell/Game.json:1: the template has no GameManager"},
      {"templates/shell/Game.json", nullptr, "templates/Game.json: there is no such template"},
      // Templates that play makes later, by name, are refused at the start too.
      {"templates/settings/PauseView.json", "{\"RectTransform\": ", "templates/settings/PauseView.json:1: syntax error"},
      {"templates/drops/DropItem_Gold.json", "{}", "templates/drops/DropItem_Gold.json:1: the template is empty"},
      {"templates/heroes/Hero_IceMage.json", nullptr, "templates/Hero_IceMage.json: there is no such template"},
      {"tables/RuneData.json", "[{\"ID\": }]", "tables/RuneData.json:1: syntax error"},
      {"tables/RuneData.json", "[{\"ID\": \"one\"}]", "tables/RuneData.json:1.* is not a whole number"},
      {"tables/RuneData.json", "{}", "tables/RuneData.json:1: a table is an array of objects"},
      {"tables/RuneData.json", nullptr, "Can't find json file at RuneData"},
  };
  for (const Damage& damage : damages) {
    // All rows share one loop, so the trace tells which one failed. A null text is replaced before
    // it reaches the formatter.
    SCOPED_TRACE(fmt::format("{} as {}", damage.file, damage.text ? damage.text : "missing"));
    const LogCapture log;
    Assets assets(ShippedContentRoots());
    if (damage.text) {
      assets.files.AddFile(damage.file, damage.text);
    } else {
      assets.files.Remove(damage.file);
    }
    const StartingContent starting = LoadStartingContent(assets, {});
    EXPECT_THAT(starting.problems, Contains(ContainsRegex(damage.named)));
    // Unlike the check above, this compares whole strings: each problem returned must also be in
    // the log, word for word.
    for (const std::string& problem : starting.problems) EXPECT_THAT(log.errors, Contains(problem));
  }
}

TEST(StartingContentTest, TheRefusalNeedsNoContentAndQuitsOnItsButton) {
  const LogCapture log;
  RefusalScreen screen({"fonts.json:1: at least one font is needed", "tables/RuneData.json:1: <b>a table</b>"});
  screen.scene.Get<Screen>().SetWindowSize({1080, 1920});
  screen.Begin();
  screen.scene.Step(kPhysicsStep);
  std::vector<std::string> shown;
  for (const auto& entry : screen.scene.Get<CanvasSystem>().ListShown()) shown.push_back(entry.text);
  EXPECT_THAT(shown, Contains("Grimvale cannot start"));
  // Both problems stand in one text with a blank line between them, and the tags of the second
  // must still be there as written.
  EXPECT_THAT(shown, Contains(ContainsRegex("at least one font is needed\n\n.*<b>a table</b>")));

  // The pointer takes screen coordinates, so the rectangle is read after the window has its size
  // and a step has run.
  const Vec2 quit = screen.scene.FindObject("QuitButton")->GetComponent<RectTransform>()->ScreenRect().Center();
  screen.scene.Get<Input>().PressPointer(quit);
  // Press and release each get a step of their own, so the scene handles them one after the other.
  screen.scene.Step(kPhysicsStep);
  screen.scene.Get<Input>().ReleasePointer(quit);
  screen.scene.Step(kPhysicsStep);
  EXPECT_TRUE(screen.scene.IsQuitRequested());
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace grimvale
