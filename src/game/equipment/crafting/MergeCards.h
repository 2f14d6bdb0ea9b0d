#pragma once

#include "game/equipment/cards/TetrisEquipmentCardBase.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace grimvale {

/// A piece that is listed or staged for merging.
class TetrisEquipmentCard_MergeCard : public TetrisEquipmentCardBase {
 public:
  static void Describe(Schema<TetrisEquipmentCard_MergeCard>& schema);

  bool IsSelected() const;
  void SetIsEquipped(bool worn) { equippedHint->SetActive(worn); }
  void SetToggleView(bool selected);
  void SetMergeableState(bool mergeable);

  Event<TetrisEquipmentCard_MergeCard&> OnMergeableCardSelected, OnMergeableCardDeSelected;

 private:
  void Start() override;

  /// The second covers the card while it is selected.
  Ref<Button> selectButton, deSelectButton;
  Ref<GameObject> equippedHint;
  Ref<CanvasGroup> canvasGroup;
};

/// Shows what an empty food slot wants.
class TetrisEquipmentCard_MergePreviewCard : public TetrisEquipmentCardBase {
 public:
  void SimpleShow(const TetrisEquipmentData& data, int requiredTier);
};

}  // namespace grimvale
