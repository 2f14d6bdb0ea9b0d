/*
 * Runs the rune merging screen, and the badge that shows while a merge is possible. Start pairs
 * each view with a table row, and a click on a view goes through SetHighlight, which lights it and
 * hands its rune to the MergePanel. MergeAll rewrites the saved stacks and then raises
 * RuneSaveData::OnAmountChanged, the event that also refreshes the views, the button and both
 * notifications.
 */
#include "game/equipment/runes/RuneMergeView.h"

#include "engine/scene/Schema.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/equipment/runes/MergePanel.h"
#include "game/equipment/runes/RuneView.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

/// The badge that tells of runes to merge.
class RuneNotificationView : public Component {
 public:
  static void Describe(Schema<RuneNotificationView>& schema) {
    schema.Field("notification", &RuneNotificationView::notification);
  }

 private:
  void Enabled() override {
    Listen(RuneSaveData::OnAmountChanged, &RuneNotificationView::RefreshView);
    RefreshView();
  }
  void RefreshView() { notification->SetActive(RuneMergeView::HaveRunesToMerge()); }

  Ref<GameObject> notification;
};

REGISTER_CLASS(RuneNotificationView);
REGISTER_CLASS(RuneMergeView);

void RuneMergeView::Describe(Schema<RuneMergeView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("runeViews", &RuneMergeView::runeViews);
  schema.Field("mergePanel", &RuneMergeView::mergePanel);
  schema.Field("mergeAllButton", &RuneMergeView::mergeAllButton);
  schema.Field("mergeAllNotification", &RuneMergeView::mergeAllNotification);
}

bool RuneMergeView::HaveRunesToMerge() { return std::ranges::any_of(AllRows<RuneData>(), &RuneData::CanMerge); }

void RuneMergeView::Enabled() {
  PopUpView::Enabled();
  Listen(RuneSaveData::OnAmountChanged, &RuneMergeView::RefreshView);
}

void RuneMergeView::Start() {
  PopUpView::Start();
  const auto& runes = AllRows<RuneData>();
  for (size_t i = 0; i < runeViews.size(); i++) {
    // Pairs by index, and at() throws if there are more views than rows. Binding comes before
    // SetHighlight, which dereferences runeData.
    runeViews[i]->Bind(*runes.at(i));
    runeViews[i]->OnRuneViewClickedEvent.Subscribe(this, &RuneMergeView::SetHighlight);
  }
  // Nothing merges into the lowest rune.
  SetHighlight(*runeViews.at(1));
  mergeAllButton->onClick.Subscribe(this, &RuneMergeView::MergeAll);
  RefreshView();
}

void RuneMergeView::SetHighlight(RuneView& selected) {
  for (RuneView* view : runeViews) view->SetHighlight(view == &selected);
  mergePanel->Bind(*selected.runeData);
}

void RuneMergeView::RefreshView() {
  for (RuneView* view : runeViews) view->RefreshView();
  const bool possible = HaveRunesToMerge();
  mergeAllButton->SetView(possible);
  mergeAllNotification->SetActive(possible);
}

void RuneMergeView::MergeAll() {
  if (!HaveRunesToMerge()) return HintViewManager::PlayMessage("NoRunesToMerge");
  std::vector<const RuneData*> ladder = AllRows<RuneData>();
  // Lowest ID first, since each rung passes what it made up to the next. Take amounts of 7, 2 and
  // 0 at three to a merge: 7 makes 2 and leaves 1, 2 + 2 makes 1 and leaves 1, and 0 + 1 leaves 1.
  std::ranges::sort(ladder, {}, &RuneData::ID);
  int64_t made = 0;
  for (const RuneData* rune : ladder) {
    const auto stack = RuneSaveData::GetOrCreateRuneSaveData(rune->ID);
    const int64_t held = stack->amount + made;
    // The top rune has nothing to become, so its whole stack is kept. The clamp stops a negative
    // amount from making a negative number of runes.
    made = rune == ladder.back() ? 0 : std::max<int64_t>(held, 0) / RuneData::MergeCount;
    const int64_t left = held - made * RuneData::MergeCount;
    // An unchanged amount is not saved again, though runes may have passed through: 1 held and 3
    // arriving leave 1.
    if (left != stack->amount) stack->SetAmountWithSave(left);
  }
  RuneSaveData::OnAmountChanged.Raise();
}

}  // namespace grimvale
