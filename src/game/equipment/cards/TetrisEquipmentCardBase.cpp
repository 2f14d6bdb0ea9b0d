/*
 * Draws a grid piece in the colours of its rarity and reports its equip buttons. Bind resolves the
 * save to its table row, lets the base class draw the icon, and then SetViewWithData applies
 * colours and tier. The button events are static, so a listener hears them from whichever card was
 * pressed.
 */
#include "game/equipment/cards/TetrisEquipmentCardBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/EquipmentColorManager.h"
#include "game/interface/canvas/UIGradient.h"

namespace grimvale {

REGISTER_CLASS(TetrisEquipmentCardBase);

void TetrisEquipmentCardBase::Describe(Schema<TetrisEquipmentCardBase>& schema) {
  schema.Extends<EquipmentCardBase>();
  schema.Field("cardFrame", &TetrisEquipmentCardBase::cardFrame);
  schema.Field("panel", &TetrisEquipmentCardBase::panel);
  schema.Field("glowBG", &TetrisEquipmentCardBase::glowBG);
  schema.Field("tierText", &TetrisEquipmentCardBase::tierText);
  schema.Field("levelText", &TetrisEquipmentCardBase::levelText);
  schema.Operation("EquipButtonPressed", &TetrisEquipmentCardBase::EquipButtonPressed);
  schema.Operation("UnEquipButtonPressed", &TetrisEquipmentCardBase::UnEquipButtonPressed);
}

void TetrisEquipmentCardBase::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  // The cast is unchecked, so a save of another kind must not be passed in. It copies the pointer,
  // which leaves save intact for the move below.
  tetrisEquipmentSaveData = std::static_pointer_cast<TetrisEquipmentSaveData>(save);
  // Both row pointers are set here, before the base Bind, which reads equipmentData for the icon
  // and the balance marker.
  equipmentData = tetrisEquipmentData = tetrisEquipmentSaveData->GetData();
  EquipmentCardBase::Bind(std::move(save), hero);
  SetViewWithData();
}

// Reads equipmentSaveData, so it must run after the base Bind has stored it. Parts that a template
// leaves out are skipped.
void TetrisEquipmentCardBase::SetViewWithData() {
  const EquipmentUISetting& setting = EquipmentColorManager::GetUISetting(equipmentSaveData->rarity);
  if (panel) panel->SetColor(setting.cardPanelColor);
  if (glowBG) glowBG->SetColor(setting.glowPanelColor);
  if (cardFrame) cardFrame->SetGradient(setting.inventoryCardFrameColor);
  if (tierText) tierText->SetText(GetDisplayTierText(equipmentSaveData->tier));
}

void TetrisEquipmentCardBase::UnEquipButtonPressed() {
  // The save changes before the event is raised, so listeners that redraw already find the piece
  // taken off. Equipping differs: it changes nothing here and hands the card to its listeners.
  tetrisEquipmentSaveData->SetToUnEquip(heroID);
  OnUnEquipButtonPressed.Raise();
}

}  // namespace grimvale
