#pragma once

#include "game/interface/PopUpView.h"

namespace grimvale {

class MergePanel;
class PurchaseButton;
class RuneView;

/// The ladder of runes, on which three of one rung make one of the next.
class RuneMergeView : public PopUpView {
 public:
  static void Describe(Schema<RuneMergeView>& schema);
  static bool HaveRunesToMerge();

  void SetHighlight(RuneView& selected);
  void RefreshView();
  /// Climbs the whole ladder in one pass, so that what is made merges on.
  void MergeAll();

 private:
  void Enabled() override;
  void Start() override;

  /// One for each rune, in table order.
  std::vector<Ref<RuneView>> runeViews;
  Ref<MergePanel> mergePanel;
  Ref<PurchaseButton> mergeAllButton;
  /// Shown while something can be merged.
  Ref<GameObject> mergeAllNotification;
};

}  // namespace grimvale
