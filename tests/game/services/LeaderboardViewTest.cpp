/*
 * Gives the leaderboard view 70 entries of a past season and compares its active rows with what a
 * player should see. Every entry has a save on the server, since the mark that hides a blacklisted
 * player is kept there.
 */
#include "game/services/leaderboard/LeaderboardPanel.h"
#include "game/services/leaderboard/LeaderboardSetting.h"
#include "game/services/leaderboard/LeaderboardView.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using LeaderboardScreen = GameFixture;

TEST_F(LeaderboardScreen, ShowsFiftyOfThePreviousSeasonAndIgnoresAnswersForRowsThatAreGone) {
  LeaderboardManager::Entries entries;
  for (int tier = 1; tier <= 70; tier++) {
    entries.push_back({fmt::format("p{}", tier), tier});
    Server().Operate({backend::Operation::Write,
                      {"saves", fmt::format("users/p{}/PlayerSave/Player", tier)},
                      fmt::format(R"({{"playerName": "P", "isBlackListed": {}}})", tier == 69)});
  }
  StartClock();
  Finish(LeaderboardManager::Initialize(assets.Find<LeaderboardSetting>("LeaderboardSetting")));
  LeaderboardView& view = *scene.Instantiate("LeaderboardView").GetComponent<LeaderboardView>();
  LeaderboardView::Open();
  Frames(10);
  view.Button_ShowPreviousLeaderboard();
  view.SetPrevious(entries);
  // Replaces the rows of the first call while its lookups may still be under way, so a late answer
  // can meet a row that no longer exists.
  view.SetPrevious(entries);
  Frames(10);

  // 68, 70 and 67 stand on the podium; the second 70 opens the list, which 68 down to 20 fill up
  // to 1 + 49 = 50 rows.
  std::vector<int> shown, expected{68, 70, 67, 70};
  for (LeaderboardPanel* row : view.Object().GetComponentsInChildren<LeaderboardPanel>()) {
    if (row->Object().IsActive()) shown.push_back(row->GetLeaderboardPlayerInfo().value);
  }
  // The podium stands second, first, third; then comes the list, without the blacklisted player.
  for (int tier = 68; tier >= 20; tier--) expected.push_back(tier);
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace grimvale
