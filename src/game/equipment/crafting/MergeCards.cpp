/*
 * Turns presses on a merge card into events and shows the state that the listener sets in return.
 * A press does not select the card by itself: the listener decides and then calls SetToggleView.
 * The deselect button's active flag is the card's whole record of being selected, which IsSelected
 * reads back.
 */
#include "game/equipment/crafting/MergeCards.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/tables/TetrisEquipmentData.h"

namespace grimvale {

REGISTER_CLASS(TetrisEquipmentCard_MergeCard);
REGISTER_CLASS(TetrisEquipmentCard_MergePreviewCard);

void TetrisEquipmentCard_MergeCard::Describe(Schema<TetrisEquipmentCard_MergeCard>& schema) {
  schema.Extends<TetrisEquipmentCardBase>();
  schema.Field("selectButton", &TetrisEquipmentCard_MergeCard::selectButton);
  schema.Field("deSelectButton", &TetrisEquipmentCard_MergeCard::deSelectButton);
  schema.Field("equippedHint", &TetrisEquipmentCard_MergeCard::equippedHint);
  schema.Field("canvasGroup", &TetrisEquipmentCard_MergeCard::canvasGroup);
}

void TetrisEquipmentCard_MergeCard::Start() {
  selectButton->onClick.Subscribe(this, [this] { OnMergeableCardSelected.Raise(*this); });
  deSelectButton->onClick.Subscribe(this, [this] { OnMergeableCardDeSelected.Raise(*this); });
}

bool TetrisEquipmentCard_MergeCard::IsSelected() const { return deSelectButton->Object().IsActiveSelf(); }

void TetrisEquipmentCard_MergeCard::SetToggleView(bool selected) { deSelectButton->Object().SetActive(selected); }

// This changes the alpha and nothing else, so whoever handles the selection must still check
// whether the piece may be chosen.
void TetrisEquipmentCard_MergeCard::SetMergeableState(bool mergeable) { canvasGroup->SetAlpha(mergeable ? 1 : 0.25f); }

// Takes table data in place of a save, because an empty slot has no piece to bind.
void TetrisEquipmentCard_MergePreviewCard::SimpleShow(const TetrisEquipmentData& data, int requiredTier) {
  icon->SetSprite(data.GetIcon());
  tierText->SetText(GetDisplayTierText(requiredTier));
}

}  // namespace grimvale
