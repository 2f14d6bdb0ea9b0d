/*
 * Shows a cooldown as the filled part of an image; the fraction is passed on unchanged, and the
 * schema also lists the setter as an operation.
 */
#include "game/characters/heroes/views/StatsBarEquipment.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace grimvale {

REGISTER_CLASS(StatsBarEquipment);

void StatsBarEquipment::Describe(Schema<StatsBarEquipment>& schema) {
  schema.Extends<ScreenSpaceUIElement>();
  schema.Field("cooldownFill", &StatsBarEquipment::cooldownFill);
  schema.Operation("SetFillBar", &StatsBarEquipment::SetFillBar);
}

void StatsBarEquipment::SetFillBar(float fraction) { cooldownFill->SetFillAmount(fraction); }

}  // namespace grimvale
