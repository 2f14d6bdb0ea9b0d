/*
 * Registers the labels that float over props and hands each text or fill straight to the UI
 * element that shows it. Describe names those elements to the schema as labelText and fillBar, and
 * both must be set before the setters run.
 */
#include "game/world/props/MapPropLabel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grimvale {

REGISTER_CLASS(MapPropLabel);
REGISTER_CLASS(MapPropLabel_AreaSwitcher);
REGISTER_CLASS(MapPropLabel_TimedAction);

void MapPropLabel::Describe(Schema<MapPropLabel>& schema) {
  schema.Extends<ScreenSpaceUIElement>();
  schema.Field("labelText", &MapPropLabel::labelText);
}

void MapPropLabel::SetLabelText(std::string text) { labelText->SetText(std::move(text)); }

void MapPropLabel_AreaSwitcher::Describe(Schema<MapPropLabel_AreaSwitcher>& schema) { schema.Extends<MapPropLabel>(); }

void MapPropLabel_TimedAction::Describe(Schema<MapPropLabel_TimedAction>& schema) {
  schema.Extends<MapPropLabel>();
  schema.Field("fillBar", &MapPropLabel_TimedAction::fillBar);
}

// The amount goes through unclamped here; a timed prop at 50 of 100 passes 0.5.
void MapPropLabel_TimedAction::SetProgressBar(float fill) { fillBar->SetFillAmount(fill); }

}  // namespace grimvale
