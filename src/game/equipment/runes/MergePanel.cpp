/*
 * Shows which runes make the selected one and starts the merge. Bind stores the selection and
 * draws it, and a change in the held amounts draws it again. Merge leaves the work to
 * RuneData::Merge and does not redraw by itself.
 */
#include "game/equipment/runes/MergePanel.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/equipment/runes/RuneView.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

REGISTER_CLASS(MergePanel);

void MergePanel::Describe(Schema<MergePanel>& schema) {
  schema.Field("runeItemPrefab", &MergePanel::runeItemPrefab);
  schema.Field("mergeButton", &MergePanel::mergeButton);
  schema.Field("foodContainer", &MergePanel::foodContainer);
  schema.Field("resultContainer", &MergePanel::resultContainer);
  schema.Field("runeNameText", &MergePanel::runeNameText);
}

void MergePanel::Enabled() { Listen(RuneSaveData::OnAmountChanged, &MergePanel::RefreshView); }

void MergePanel::Start() { mergeButton->onClick.Subscribe(this, &MergePanel::Merge); }

void MergePanel::Bind(const RuneData& rune) {
  // Keeps the address only, so the row must outlive the selection.
  SelectedRuneData = &rune;
  RefreshView();
}

void MergePanel::RefreshView() {
  runeNameText->SetText("");
  foodContainer->DestroyChildren();
  resultContainer->DestroyChildren();
  // The ingredient is the rune one ID below: for ID 5 the panel shows copies of rune 4. With no
  // selection, or no row below it, both containers stay empty.
  const RuneData* lower = SelectedRuneData ? FindRow<RuneData>(SelectedRuneData->ID - 1) : nullptr;
  if (!lower) return;

  GetScene().Instantiate(*runeItemPrefab, {resultContainer}).Bind(*SelectedRuneData);
  for (int i = 0; i < RuneData::MergeCount; i++) GetScene().Instantiate(*runeItemPrefab, {foodContainer}).Bind(*lower);
  mergeButton->SetView(SelectedRuneData->CanMerge());
  runeNameText->SetText(SelectedRuneData->Key);
}

void MergePanel::Merge() {
  // A click can come before Bind or while CanMerge is false, so both are checked here.
  if (!SelectedRuneData || !SelectedRuneData->CanMerge()) return HintViewManager::PlayMessage("NotEnoughMaterials");
  SelectedRuneData->Merge();
}

}  // namespace grimvale
