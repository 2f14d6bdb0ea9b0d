/*
 * Fills a popup with the name and explanation of an affix family. Bind turns the key into two
 * translation lookups, one for the title and one for the body.
 */
#include "game/equipment/cards/AffixDescriptionView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(AffixDescriptionView);

void AffixDescriptionView::Describe(Schema<AffixDescriptionView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("titleText", &AffixDescriptionView::titleText);
  schema.Field("descriptionText", &AffixDescriptionView::descriptionText);
}

// The key is the middle part of both translation paths: "MaxImpact" reads "Affixes/MaxImpact_Name"
// and "Affixes/MaxImpact_Detail". A family therefore needs both entries under the same spelling.
void AffixDescriptionView::Bind(std::string_view affixKey) {
  const std::string name = StringExtension::Translate(fmt::format("Affixes/{}_Name", affixKey));
  titleText->SetText(StringConst::GetColorizedString(affixKey, name));
  descriptionText->SetText(StringExtension::Translate(fmt::format("Affixes/{}_Detail", affixKey)));
}

}  // namespace grimvale
