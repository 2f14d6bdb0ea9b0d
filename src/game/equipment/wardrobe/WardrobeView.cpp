/*
 * Shows one preset at a time and lets the player save, clear or wear it. Each change of tab or
 * preset goes through RefreshView, which empties the preview and builds it again from the save.
 * While the pieces are drawn, those that fit are also collected in placedPieces, and Load later
 * passes that list to Outfit::PutOn. The preview and currentPresetIndex must therefore change
 * together.
 */
#include "game/equipment/wardrobe/WardrobeView.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/saves/WardrobeSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/UpgradeData.h"
#include "game/equipment/cards/EquipmentSlot.h"
#include "game/equipment/cards/PieceShape.h"
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"
#include "game/equipment/grid/InventoryTetrisGrid.h"
#include "game/equipment/grid/TetrisSlot_Equipment.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/equipment/uniques/UniqueEquipmentCard_Inventory.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

// Indexed by hero ID: a preset with SelectedHero 2 shows "Hero_IceMage".
constexpr std::array kPortraits{"Hero_Gunslinger", "Hero_Berserker", "Hero_IceMage", "Hero_Druid", "Hero_ShieldHero"};
// The order must match attributeTexts, since a key's place here picks the text that shows its
// level.
constexpr std::array kAttributes{"Vitality", "Strength", "Dexterity", "Intelligence", "Agility"};

// Tests each cell of the shape, shifted by the anchor: for an anchor of (2, 1), the shape's cell
// (1, 0) needs the slot at (3, 1). A cell without a slot, already filled or locked rules out the
// whole piece.
bool HasRoom(const InventoryTetrisGrid& grid, const TetrisEquipmentSaveData& piece, CooridnateData anchor) {
  return std::ranges::all_of(PieceShape(piece.GetData()).cells, [&](CooridnateData cell) {
    const TetrisSlotBase* slot = grid.GetSlot(anchor.x + cell.x, anchor.y + cell.y);
    return slot && slot->IsEmpty() && !slot->IsLocked();
  });
}

}  // namespace

REGISTER_CLASS(WardrobeTabButton);
REGISTER_CLASS(WardrobeView);

void WardrobeTabButton::Describe(Schema<WardrobeTabButton>& schema) {
  schema.Field("highLight", &WardrobeTabButton::highLight);
  schema.Field("indexText", &WardrobeTabButton::indexText);
  schema.Field("button", &WardrobeTabButton::button);
}

void WardrobeTabButton::Init(int index) {
  Index = index;
  // Players count from 1, so the tab with index 0 reads "1".
  indexText->SetText(std::to_string(index + 1));
}

void WardrobeView::Describe(Schema<WardrobeView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("setButton", &WardrobeView::setButton);
  schema.Field("loadButton", &WardrobeView::loadButton);
  schema.Field("clearButton", &WardrobeView::clearButton);
  schema.Field("tabButtons", &WardrobeView::tabButtons);
  schema.Field("attributeTexts", &WardrobeView::attributeTexts);
  schema.Field("portraitImage", &WardrobeView::portraitImage);
  schema.Field("equipmentTetrisGrid", &WardrobeView::equipmentTetrisGrid);
  schema.Field("inventoryCardPrefab", &WardrobeView::inventoryCardPrefab);
  schema.Field("equipmentSlots", &WardrobeView::equipmentSlots);
}

void WardrobeView::Start() {
  PopUpView::Start();
  setButton->onClick.Subscribe(this, &WardrobeView::Set);
  loadButton->onClick.Subscribe(this, &WardrobeView::Load);
  clearButton->onClick.Subscribe(this, &WardrobeView::Clear);
  equipmentTetrisGrid->Init();
  for (int i = 0; i < std::ssize(tabButtons); i++) {
    tabButtons[i]->Init(i);
    // The index is captured by value, because the loop variable is gone by the time of a click. It
    // doubles as the preset's index.
    tabButtons[i]->GetButton()->onClick.Subscribe(this, [this, i] {
      currentPresetIndex = i;
      RefreshView();
    });
  }
  for (auto* cell : equipmentTetrisGrid->Object().GetComponentsInChildren<TetrisSlot_Equipment>()) cell->SetToOnlyShowLockIcon();
  RefreshView();
}

// Brings the view back to the state of an empty preset, which is also what remains when
// RefreshView finds none.
void WardrobeView::ClearView() {
  for (WardrobeTabButton* tab : tabButtons) tab->SetHighlight(tab->Index == currentPresetIndex);
  for (Text* text : attributeTexts) text->SetText("--");
  // The exchange empties the member before the cards are destroyed, so the list never holds cards
  // that are gone.
  for (GameObject* card : std::exchange(clonedCards, {})) card->Destroy();
  // Without this, the last preview's pieces would still fill cells and HasRoom would turn new ones
  // away.
  equipmentTetrisGrid->ClearSlots();
  placedPieces.clear();
}

void WardrobeView::RefreshView() {
  ClearView();
  const auto preset = WardrobeSaveData::Find(currentPresetIndex);
  portraitImage->Object().SetActive(preset != nullptr);
  // An empty preset offers just the set button. A stored one offers clear, and load as well unless
  // the selected hero already matches it.
  setButton->Object().SetActive(!preset);
  clearButton->Object().SetActive(preset != nullptr);
  loadButton->Object().SetActive(preset && !Outfit::CurrentMatchesWardrobe(*preset));
  if (!preset) return;

  // The bounds check keeps an ID without a portrait from reading past the array.
  if (preset->SelectedHero >= 0 && preset->SelectedHero < std::ssize(kPortraits)) {
    portraitImage->SetSprite(GetScene().GetAssets().Find<Sprite>(kPortraits[preset->SelectedHero]));
  }
  ShowPoints(*preset);
  ShowPieces(*preset);
  ShowUniques(*preset);
}

void WardrobeView::ShowPoints(const WardrobeSaveData& preset) {
  for (const WardrobeAttributesSaveData& points : preset.CachedAttributeSaveDatas) {
    const UpgradeData* row = FindRow<UpgradeData>(points.ID);
    // An ID without a row and a key outside the five attributes both end up at end(), and are
    // passed over. "Dexterity" is found at 2, so its level goes to the third text. Attributes that
    // the preset lacks keep their "--".
    const auto attribute = row ? std::ranges::find(kAttributes, row->Key) : kAttributes.end();
    if (attribute != kAttributes.end()) attributeTexts.at(attribute - kAttributes.begin())->SetText(std::to_string(points.Level));
  }
}

void WardrobeView::ShowPieces(const WardrobeSaveData& preset) {
  for (const auto& worn : preset.GetEquippedTetrisEquipments()) {
    const auto piece = SaveHandler::Instance()->GetWithKey<TetrisEquipmentSaveData>(worn.Key);
    const auto& anchor = worn.CooridnateData;
    // Pieces are tried in the preset's order, each against the grid as the earlier cards left it,
    // so of two that overlap the first one stays.
    if (!anchor || !HasRoom(*equipmentTetrisGrid, *piece, *anchor)) continue;
    // This list is what Load has put on, so a piece skipped above is neither shown nor worn.
    placedPieces.push_back({piece, *anchor});
    clonedCards.emplace_back(&equipmentTetrisGrid->CreateItemCardAt(piece, *anchor, preset.SelectedHero)->Object());
  }
}

void WardrobeView::ShowUniques(const WardrobeSaveData& preset) {
  for (const auto& worn : preset.GetEquippedUniques()) {
    const EquipmentSlot* slot = GetEquipmentSlot(equipmentSlots, worn.EquippedPosition);
    // Only the preview card is left out here. PutOn reads the uniques from the preset, not from
    // the cards.
    if (!slot) {
      LogInfo("SLOT IS NULL");
      continue;
    }
    UniqueEquipmentCard_Inventory& card = GetScene().Instantiate(*inventoryCardPrefab, {slot->GetItemContainer()});
    card.Bind(SaveHandler::Instance()->GetWithKey<UniqueEquipmentSaveData>(worn.Key), preset.SelectedHero);
    InventoryControllerBase::SetToItemContainer(card.Object(), *slot->GetItemContainer());
    clonedCards.emplace_back(&card.Object());
  }
}

void WardrobeView::Set() {
  // The button for this is shown only while the index has no preset. The refresh afterwards swaps
  // it for the clear button.
  Outfit::Keep(currentPresetIndex);
  RefreshView();
}

void WardrobeView::Clear() {
  // The preset is looked up afresh, and with none stored there is nothing to remove.
  if (const auto preset = WardrobeSaveData::Find(currentPresetIndex)) SaveHandler::Instance()->Remove(preset);
  RefreshView();
}

void WardrobeView::Load() {
  const auto preset = WardrobeSaveData::Find(currentPresetIndex);
  if (!preset) return;
  // PutOn dereferences this hero, so a preset whose hero has no save stops here with a message,
  // and the view stays open.
  if (!HeroSaveData::GetHeroSaveData(preset->SelectedHero)) return HintViewManager::PlayMessage("ICANNOTEQUIPTHAT");
  // Relies on placedPieces still belonging to this preset, which holds because a click on a tab
  // sets the index and refreshes at once.
  Outfit::PutOn(*preset, placedPieces);
  CloseView();
  LevelManager::instance->ReturnToHome();
}

}  // namespace grimvale
