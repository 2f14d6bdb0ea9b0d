/*
 * Runs the leaderboard screen, with game time stopped while it is enabled. Enabled shows the busy
 * indicator and starts Load, which builds the rows of both seasons and the first countdown; Update
 * then renews the countdown once a second. When the time is up, ShowCountdown asks for a refresh,
 * which rebuilds the rows through the same ShowLoaded. The previous season's rows are ranked only
 * after their loads have ended, by a routine that also fills the podium.
 */
#include "game/services/leaderboard/LeaderboardView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/interface/UIController.h"
#include "game/services/GeneralCoroutineRunner.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/leaderboard/LeaderboardPanel.h"

namespace grimvale {
namespace {

constexpr int kPreviousRowsShown = 50;

}  // namespace

REGISTER_CLASS(LeaderboardView);

void LeaderboardView::Describe(Schema<LeaderboardView>& schema) {
  schema.Field("endTimeText", &LeaderboardView::endTimeText);
  schema.Field("leaderboardPanelPrefab", &LeaderboardView::leaderboardPanelPrefab);
  schema.Field("leaderboardPanelParent", &LeaderboardView::leaderboardPanelParent);
  schema.Field("previousLeaderboardPanels", &LeaderboardView::previousLeaderboardPanels);
  schema.Field("previousLeaderboardPanelParent", &LeaderboardView::previousLeaderboardPanelParent);
  schema.Field("previousLeaderboardPanelParentGO", &LeaderboardView::previousLeaderboardPanelParentGO);
  schema.Field("loadingView", &LeaderboardView::loadingView);
  schema.Operation("Open", &LeaderboardView::Open);
  schema.Operation("Button_Close", &LeaderboardView::Button_Close);
  schema.Operation("Button_ShowPreviousLeaderboard", &LeaderboardView::Button_ShowPreviousLeaderboard);
  schema.Operation("Button_HidePreviousLeaderboard", &LeaderboardView::Button_HidePreviousLeaderboard);
}

// Goes through the instance that Created sets, so the view must have been created before.
void LeaderboardView::Open() { UIController::QueueEnablingUI(instance->Object()); }
void LeaderboardView::Button_Close() { UIController::PressBack(); }
void LeaderboardView::Button_ShowPreviousLeaderboard() { UIController::QueueEnablingUI(*previousLeaderboardPanelParentGO); }
void LeaderboardView::Button_HidePreviousLeaderboard() { UIController::PressBack(); }

void LeaderboardView::Enabled() {
  loadingView->SetActive(true);
  GetTime().scale = 0;
  previousLeaderboardPanelParentGO->SetActive(false);
  for (LeaderboardPanel* place : previousLeaderboardPanels) place->Object().SetActive(false);
  endTimeText->SetText("Loading...");
  Load();
}

void LeaderboardView::Disabled() { GetTime().scale = 1; }

Task<> LeaderboardView::Load() {
  co_await LeaderboardManager::Instance->LoadAllData();
  ShowLoaded();
  ShowCountdown();
}

Task<> LeaderboardView::ForceRefreshCurrentSeason() {
  // An ended season asks for a refresh at every tick of the countdown; while one is running, the
  // others return here.
  if (std::exchange(isForceRefreshing, true)) co_return;
  loadingView->SetActive(true);
  try {
    co_await LeaderboardManager::Instance->ForceRefreshCurrentSeasonInfo();
    ShowLoaded();
  } catch (...) {
    // Nothing is passed on, so the flag below is cleared and a later tick can try again.
    LogCurrentException("LeaderboardView");
  }
  isForceRefreshing = false;
}

void LeaderboardView::ShowLoaded() {
  SetUp(LeaderboardManager::Instance->GetLeaderboardPlayerInfos());
  SetPrevious(LeaderboardManager::Instance->GetPreviousLeaderboardPlayerInfos());
  loadingView->SetActive(false);
}

void LeaderboardView::Update() {
  // Unscaled time, because this screen sets the scale to 0. While the season's end reads -1 the
  // timer stands still; otherwise that value would count as a season long over.
  if (LeaderboardManager::Instance->CurrentSeasonInMS() == -1 || (updateTimer += GetTime().unscaledDelta) < 1) return;
  // Subtracting keeps the remainder, so the ticks do not drift: 1.02 becomes 0.02.
  updateTimer -= 1;
  ShowCountdown();
}

void LeaderboardView::ShowCountdown() {
  // Whole seconds, rounded down: 90,061,000 ms give "01d 01h 01m 01s", and the last 999 ms already
  // count as ended.
  const int64_t s = (LeaderboardManager::Instance->CurrentSeasonInMS() - GameTimerManager::Instance->LocalTimeTick()) / 1000;
  if (s > 0)
    return endTimeText->SetText(fmt::format("{:02}d {:02}h {:02}m {:02}s", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60));
  endTimeText->SetText("Season Ended");
  ForceRefreshCurrentSeason();
}

LeaderboardView::Rows LeaderboardView::MakeRows(LeaderboardManager::Entries entries, GameObject& parent, bool shown) {
  parent.DestroyChildren();
  std::ranges::sort(entries, LeaderboardManager::RanksBefore);
  Rows rows;
  for (const auto& entry : entries) {
    LeaderboardPanel& row = GetScene().Instantiate(*leaderboardPanelPrefab, {&parent});
    // Set before SetUp, whose load turns the row on or off by its result; afterwards it could undo
    // that.
    row.Object().SetActive(shown);
    row.SetUp(entry);
    rows.emplace_back(&row);
  }
  return rows;
}

void LeaderboardView::SetUp(LeaderboardManager::Entries entries) {
  LogInfo("SET UP LEADERBOARD PLAYER INFO: {}", entries.size());
  int rank = 0;
  for (LeaderboardPanel* row : MakeRows(std::move(entries), *leaderboardPanelParent, false)) {
    LogInfo("LEADERBOARD A");
    LogInfo("LEADERBOARD B");
    // Ranks are given at once, before the loads end, so a hidden player keeps their number: if the
    // second cannot be loaded, the list reads 1, 3.
    row->SetRank(rank++);
  }
}

void LeaderboardView::SetPrevious(LeaderboardManager::Entries entries) {
  // The old routine still polls the rows that MakeRows is about to destroy, so it has to stop
  // first.
  podiumRoutine.Stop();
  Rows rows = MakeRows(std::move(entries), *previousLeaderboardPanelParent, true);
  podiumRoutine = GeneralCoroutineRunner::Instance().StartRoutine(FillPodium(std::move(rows), previousLeaderboardPanels));
}

// Waits until every row's load has ended, well or not, since only then is it known who is shown
// and counts for a rank. With no rows it goes on at once and leaves the podium empty.
Routine LeaderboardView::FillPodium(Rows rows, Rows podium) {
  while (!std::ranges::all_of(rows, [](const Ref<LeaderboardPanel>& row) { return row->HasSettled(); })) co_await NextFrame{};
  for (LeaderboardPanel* place : podium) place->Object().SetActive(false);
  int rank = 0;
  for (LeaderboardPanel* row : rows) {
    // A row that hid itself takes no rank, so the next player moves up.
    if (!row->Object().IsActiveSelf()) continue;
    if (rank < std::ssize(podium)) {
      // The place loads the player again for itself. The rank follows, as SetUp clears it.
      podium[rank]->SetUp(row->GetLeaderboardPlayerInfo());
      podium[rank]->Object().SetActive(true);
      podium[rank]->SetRank(rank);
    }
    row->SetRank(rank);
    // The rank is raised before the comparison: index 49 becomes 50 and stays visible, index 50
    // becomes 51 and is hidden.
    row->Object().SetActive(++rank <= kPreviousRowsShown);
  }
}

}  // namespace grimvale
