/*
 * Runs one wearable place: a highlight that can be tapped while a caller is choosing, and a ghost
 * icon that is switched separately. Subscribe and UnSubscribe form a pair that keeps the highlight
 * and the click callback in step.
 */
#include "game/equipment/cards/EquipmentSlot.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"

namespace grimvale {

REGISTER_CLASS(EquipmentSlot);

void EquipmentSlot::Describe(Schema<EquipmentSlot>& schema) {
  schema.Field("equipmentPosition", &EquipmentSlot::equipmentPosition);
  schema.Field("itemCardContainer", &EquipmentSlot::itemCardContainer);
  schema.Field("highLight", &EquipmentSlot::highLight);
  schema.Field("highlightButton", &EquipmentSlot::highlightButton);
  schema.Field("ghostIconImage", &EquipmentSlot::ghostIconImage);
}

void EquipmentSlot::Subscribe(std::function<void(EquipmentSlot&)> action) {
  // The callback receives the slot itself, so one action can serve several slots and ask which
  // position was tapped.
  highlightButton->onClick.Subscribe(this, [this, action = std::move(action)] { action(*this); });
  highLight->SetActive(true);
}

void EquipmentSlot::UnSubscribe() {
  // This clears the button's click event as a whole, not just one callback, so other listeners
  // should not share this button.
  highlightButton->onClick.Clear();
  highLight->SetActive(false);
}

void EquipmentSlot::SetSpriteIcon(const TetrisEquipmentData& data) {
  ghostIconImage->Object().SetActive(true);
  ghostIconImage->SetSprite(data.GetIcon());
}

void EquipmentSlot::HideGhostIcon() { ghostIconImage->Object().SetActive(false); }

}  // namespace grimvale
