/*
 * Holds the piece that covers one cell and keeps the cell's colour in step with it. An empty cell
 * shows the default colour, an occupied one its rarity or a warning, and a highlight overrides
 * both until it is switched off.
 */
#include "game/equipment/grid/TetrisSlotBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/EquipmentColorManager.h"

namespace grimvale {

REGISTER_CLASS(TetrisSlotBase);

void TetrisSlotBase::Describe(Schema<TetrisSlotBase>& schema) {
  schema.Field("highlight", &TetrisSlotBase::highlight);
  schema.Field("itemCardContainer", &TetrisSlotBase::itemCardContainer);
  schema.Field("highlightColor", &TetrisSlotBase::highlightColor);
  schema.Field("defaultColor", &TetrisSlotBase::defaultColor);
}

void TetrisSlotBase::Init(int position) {
  index = position;
  // The grid must have set x and y by now.
  Object().name = fmt::format("({}_{})", x, y);
}

void TetrisSlotBase::Refresh(int heroID) {
  // The test for an empty cell comes first, since the second one reads the piece.
  if (IsEmpty() || EquippedSaveData->equipmentPosition == EquipmentPosition::Bag) return RemoveEquipmentCard();
  PaintFor(heroID);
}

void TetrisSlotBase::SetHighlight(bool on) {
  if (!highlight) return LogError("Highlight is null in SetHighlight({})", on);
  if (on || IsEmpty()) return SetHighlightColor(on ? highlightColor : defaultColor);
  PaintFor(EquippedSaveData->GetEquippedHeroID());
}

void TetrisSlotBase::SetHighlightColor(Color color) { highlight->SetColor(color); }

void TetrisSlotBase::RemoveEquipmentCard() {
  // Cleared before the repaint, or SetHighlight would paint the cell in the old piece's colour.
  EquippedSaveData = nullptr;
  SetHighlight(false);
}

void TetrisSlotBase::PaintFor(int heroID) {
  const TetrisEquipmentData* data = EquippedSaveData->GetData();
  // A piece without table data counts as unwearable and gets the warning colour.
  const bool wearable = data && data->AttributeRequirementCheck(heroID, EquippedSaveData.get());
  SetHighlightColor(wearable ? EquipmentColorManager::GetCellColor(EquippedSaveData->rarity)
                             : EquipmentColorManager::GetWarningColor());
}

}  // namespace grimvale
