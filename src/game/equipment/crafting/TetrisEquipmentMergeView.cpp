/*
 * Merges a full set of like pieces into one of the next tier. RefreshView rebuilds everything from
 * the saves: it counts the pieces of each group, lists a card for each and empties the selection.
 * Select and Deselect edit `chosen`, whose first card fixes the group, and SelectionChanged then
 * redraws the bag and the slots and raises the event that switches the merge button. Merge swaps
 * the chosen pieces for the result and starts over with RefreshView.
 */
#include "game/equipment/crafting/TetrisEquipmentMergeView.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/progression/rewards/GetItemView.h"
#include "game/services/TemplateNames.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

using View = TetrisEquipmentMergeView;

// The result gets this rarity whatever the rarities of the pieces that went into it.
constexpr int kResultRarity = 1;

int SelectedHero() { return PlayerSaveData::GetPlayerSaveData()->SelectedHero; }

}  // namespace

REGISTER_CLASS(TetrisEquipmentMergeView);

void View::Describe(Schema<View>& schema) {
  schema.Field("cardSlot_Preview", &View::cardSlot_Preview);
  schema.Field("cardSlot_Selected", &View::cardSlot_Selected);
  schema.Field("cardSlot_FoodA", &View::cardSlot_FoodA);
  schema.Field("cardSlot_FoodB", &View::cardSlot_FoodB);
  schema.Field("cardContainer", &View::cardContainer);
  schema.Field("mergeableCardPrefab", &View::mergeableCardPrefab);
  schema.Field("foodPreviewCardPrefab", &View::foodPreviewCardPrefab);
  schema.Field("equipmentPreviewCardPrefab", &View::equipmentPreviewCardPrefab);
  schema.Field("mergeButton", &View::mergeButton);
  schema.Field("closeButton", &View::closeButton);
}

// Rarity and level are not part of the group, so a common and a rare piece of the same id and tier
// can be merged.
View::Group View::GroupOf(const TetrisEquipmentSaveData& piece) { return {piece.id, piece.tier}; }

void View::Enabled() {
  // Listening has to start before RefreshView, which ends by raising the event with false and so
  // turns the merge button off when the view opens.
  Listen(OnCardSelectionChanged, &View::MergeButtonOnOff);
  RefreshView();
}

void View::Start() {
  mergeButton->onClick.Subscribe(this, &View::Merge);
  closeButton->onClick.Subscribe(this, [] { UIController::PressBack(); });
}

void View::MergeButtonOnOff(bool complete) { mergeButton->SetInteractable(complete); }

// at() has no answer for a group that was not counted, so this works for the pieces that
// RefreshView has kept and counted.
bool View::IsMergable(const TetrisEquipmentSaveData& piece) const { return mergebles.at(GroupOf(piece)) >= kPiecesNeeded; }

void View::RefreshView() {
  cardContainer->DestroyChildren();
  clonedCards.clear();
  chosen.clear();
  mergebles.clear();
  auto pieces = SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>();
  // Dropped before the count: a piece at the top tier has nothing to become, and one without table
  // data has no icon to preview.
  std::erase_if(pieces, [](const auto& piece) { return piece->IsAtMaxTier() || !piece->GetData(); });
  for (const auto& piece : pieces) mergebles[GroupOf(*piece)]++;
  // False sorts before true, so mergeable pieces lead, then higher tiers, then lower ids. A
  // mergeable piece of tier 1 comes before an unmergeable one of tier 5. The counts must be
  // complete by now, since IsMergable reads them.
  std::ranges::sort(pieces, {}, [this](const auto& piece) { return std::tuple(!IsMergable(*piece), -piece->tier, piece->id); });
  for (const auto& piece : pieces) {
    Card& card = GetScene().Instantiate(*mergeableCardPrefab, {cardContainer});
    card.Bind(piece, SelectedHero());
    card.SetIsEquipped(piece->equipmentPosition != EquipmentPosition::Bag);
    card.OnMergeableCardSelected.Subscribe(this, &View::Select);
    card.OnMergeableCardDeSelected.Subscribe(this, &View::Deselect);
    clonedCards.emplace_back(&card);
  }
  SelectionChanged();
}

void View::Select(Card& card) {
  // A press on a chosen card, or on one more when the set is full, is ignored without a hint.
  if (card.IsSelected() || chosen.size() == kPiecesNeeded) return;
  if (!IsMergable(*card.tetrisEquipmentSaveData)) return HintViewManager::PlayMessage("Not Enough Cards To Merge");
  chosen.emplace_back(&card);
  SelectionChanged();
}

void View::Deselect(Card& card) {
  chosen.erase(std::ranges::find(chosen, &card, &Ref<Card>::Get), chosen.end());
  SelectionChanged();
}

void View::SelectionChanged() {
  RefreshBagWithCurrentSelectState();
  RefreshSlots();
  OnCardSelectionChanged.Raise(chosen.size() == kPiecesNeeded);
}

void View::RefreshBagWithCurrentSelectState() {
  for (Card* card : clonedCards) {
    const TetrisEquipmentSaveData& piece = *card->tetrisEquipmentSaveData;
    const bool selected = std::ranges::count(chosen, card, &Ref<Card>::Get) > 0;
    card->SetToggleView(selected);
    // The first chosen card hides the other groups. An empty selection brings them all back.
    card->Object().SetActive(chosen.empty() || GroupOf(piece) == GroupOf(*chosen[0]->tetrisEquipmentSaveData));
    // Chosen cards stay bright. The others dim once the set is full, or when their group is too
    // small.
    card->SetMergeableState(selected || (chosen.size() < kPiecesNeeded && IsMergable(piece)));
  }
}

void View::RefreshSlots() {
  const std::array<GameObject*, kPiecesNeeded> slots{cardSlot_Selected, cardSlot_FoodA, cardSlot_FoodB};
  for (GameObject* slot : slots) slot->DestroyChildren();
  cardSlot_Preview->DestroyChildren();
  if (chosen.empty()) return;

  const TetrisEquipmentSaveData& target = *chosen[0]->tetrisEquipmentSaveData;
  for (size_t i = 0; i < slots.size(); i++) {
    // With one piece chosen, the first slot holds its card and the other two show the icon and
    // tier still wanted.
    if (i >= chosen.size()) {
      GetScene().Instantiate(*foodPreviewCardPrefab, {slots[i]}).SimpleShow(*target.GetData(), target.tier);
      continue;
    }
    Card& staged = GetScene().Instantiate(*mergeableCardPrefab, {slots[i]});
    staged.Bind(chosen[i]->equipmentSaveData, SelectedHero());
    // The staged card is a fresh copy that is not in `chosen`. A press on it rebuilds the view,
    // which drops the whole selection.
    staged.OnMergeableCardSelected.Subscribe(this, &View::RefreshView);
  }
  // Made for the preview and not stored: only its id and tier are set. The next tier exists,
  // because RefreshView left out pieces at the top one.
  const auto result = std::make_shared<TetrisEquipmentSaveData>();
  result->id = target.id;
  result->tier = target.tier + 1;
  GetScene().Instantiate(*equipmentPreviewCardPrefab, {cardSlot_Preview}).Bind(result, SelectedHero());
}

void View::Merge() {
  if (chosen.size() < kPiecesNeeded) return LogInfo("Not enough cards to merge");
  const auto [id, tier] = GroupOf(*chosen[0]->tetrisEquipmentSaveData);
  int level = 0;
  for (const Card* card : chosen) {
    // The result keeps the highest level: pieces of levels 3, 7 and 5 give 7.
    level = std::max(level, card->equipmentSaveData->level);
    // A chosen piece may be worn, so it goes back to the bag before its save is removed.
    card->tetrisEquipmentSaveData->SetToBag();
    SaveHandler::Instance()->Remove(card->tetrisEquipmentSaveData);
  }
  const auto result = ItemSystem::GetNewEquipment(id, tier + 1, kResultRarity, 1, true, true);
  result->level = level;
  result->Store();
  // Comes after Store, so that the new piece is counted and listed, and it lets go of the cards
  // whose saves are gone.
  RefreshView();
  ShowResult(result);
}

void View::ShowResult(const std::shared_ptr<TetrisEquipmentSaveData>& piece) {
  // Spawned at the first merge and kept for later ones. The cast gives null if the spawned view is
  // of another type; then nothing is shown, though the piece has already been stored.
  if (!clonedChestLuckyDrawView)
    clonedChestLuckyDrawView = dynamic_cast<GetItemView_Chest*>(UIController::SpawnItemView(named::GetItemView_Merge));
  if (!clonedChestLuckyDrawView) return;
  clonedChestLuckyDrawView->Object().SetActive(true);
  clonedChestLuckyDrawView->Bind({piece});
  clonedChestLuckyDrawView->SetItemName(piece->GetData()->Key);
}

}  // namespace grimvale
