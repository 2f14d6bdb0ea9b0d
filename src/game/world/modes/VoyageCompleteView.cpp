/*
 * Fills in the result of a voyage through SetView, which the schema also offers by name. The
 * record mark is set both ways, so a reused view keeps nothing from an earlier call.
 */
#include "game/world/modes/VoyageCompleteView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace grimvale {

REGISTER_CLASS(VoyageCompleteView);

void VoyageCompleteView::Describe(Schema<VoyageCompleteView>& schema) {
  schema.Field("highestTierText", &VoyageCompleteView::highestTierText);
  schema.Field("newRecord", &VoyageCompleteView::newRecord);
  schema.Operation("SetView", &VoyageCompleteView::SetView);
}

void VoyageCompleteView::SetView(int tier, bool isNewRecord) {
  highestTierText->SetText(fmt::format("Highest Tier: {}", tier));
  newRecord->SetActive(isNewRecord);
}

}  // namespace grimvale
