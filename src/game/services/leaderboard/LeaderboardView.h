#pragma once

#include "engine/scene/Component.h"
#include "game/services/leaderboard/LeaderboardManager.h"

namespace engine {
class Text;
}

namespace grimvale {

class LeaderboardPanel;

/// The season's best with the time that is left, and behind a button the previous season with its podium. It stays in the scene.
class LeaderboardView : public Component {
 public:
  static void Describe(Schema<LeaderboardView>& schema);

  /// Puts the screen on the view stack.
  static void Open();
  void Button_Close();
  void Button_ShowPreviousLeaderboard();
  void Button_HidePreviousLeaderboard();
  Task<> ForceRefreshCurrentSeason();
  void SetUp(LeaderboardManager::Entries entries);
  void SetPrevious(LeaderboardManager::Entries entries);

 private:
  using Rows = std::vector<Ref<LeaderboardPanel>>;

  void Created() override { instance = this; }
  void Enabled() override;
  void Disabled() override;
  void Update() override;
  Task<> Load();
  void ShowLoaded();
  void ShowCountdown();
  Rows MakeRows(LeaderboardManager::Entries entries, GameObject& parent, bool shown);
  static Routine FillPodium(Rows rows, Rows podium);

  static inline Ref<LeaderboardView> instance;

  Ref<Text> endTimeText;
  Ref<LeaderboardPanel> leaderboardPanelPrefab;
  Ref<GameObject> leaderboardPanelParent, previousLeaderboardPanelParent;
  /// The podium, from first place to third.
  Rows previousLeaderboardPanels;
  /// The previous season's sub-screen, and the busy indicator.
  Ref<GameObject> previousLeaderboardPanelParentGO, loadingView;

  RoutineHandle podiumRoutine;
  float updateTimer = 0;
  bool isForceRefreshing = false;
};

}  // namespace grimvale
