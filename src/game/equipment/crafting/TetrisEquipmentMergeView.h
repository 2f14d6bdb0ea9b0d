#pragma once

#include <map>

#include "game/equipment/crafting/MergeCards.h"

namespace grimvale {

class GetItemView_Chest;

/// Merges three pieces of one kind and tier, worn or not, into one of the next tier.
class TetrisEquipmentMergeView : public Component {
 public:
  static void Describe(Schema<TetrisEquipmentMergeView>& schema);

  void RefreshView();
  void Merge();

  static inline Event<> OnMergeViewClosed;
  /// Carries whether the selection is complete.
  static inline Event<bool> OnCardSelectionChanged;

 private:
  using Card = TetrisEquipmentCard_MergeCard;
  /// A row's id and a tier.
  using Group = std::pair<int, int>;
  static constexpr size_t kPiecesNeeded = 3;

  static Group GroupOf(const TetrisEquipmentSaveData& piece);

  void Enabled() override;
  void Disabled() override { OnMergeViewClosed.Raise(); }
  void Start() override;

  bool IsMergable(const TetrisEquipmentSaveData& piece) const;
  void Select(Card& card);
  /// Those chosen after it go too.
  void Deselect(Card& card);
  void SelectionChanged();
  void RefreshBagWithCurrentSelectState();
  void RefreshSlots();
  void MergeButtonOnOff(bool complete);
  void ShowResult(const std::shared_ptr<TetrisEquipmentSaveData>& piece);

  Ref<GameObject> cardSlot_Preview, cardSlot_Selected, cardSlot_FoodA, cardSlot_FoodB;
  /// Holds the list.
  Ref<GameObject> cardContainer;
  Ref<Card> mergeableCardPrefab;
  Ref<TetrisEquipmentCard_MergePreviewCard> foodPreviewCardPrefab;
  Ref<TetrisEquipmentCardBase> equipmentPreviewCardPrefab;
  Ref<Button> mergeButton, closeButton;

  std::vector<Ref<Card>> clonedCards;
  /// How many pieces each group has.
  std::map<Group, size_t> mergebles;
  /// The target, then the foods.
  std::vector<Ref<Card>> chosen;
  Ref<GetItemView_Chest> clonedChestLuckyDrawView;
};

}  // namespace grimvale
