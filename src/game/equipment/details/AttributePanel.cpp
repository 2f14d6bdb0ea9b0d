/*
 * Writes the two texts of one attribute panel, the first of them in an optional colour.
 */
#include "game/equipment/details/AttributePanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(AttributePanel);

void AttributePanel::Describe(Schema<AttributePanel>& schema) {
  schema.Field("valueText", &AttributePanel::valueText);
  schema.Field("secoundaryText", &AttributePanel::secoundaryText);
}

void AttributePanel::SetText(const std::string& text, const std::string& color) {
  // With no colour the text component itself turns white. With one, say FF0000, the string is
  // wrapped with #FF0000 and the component's own colour stays as it was.
  if (color.empty()) valueText->SetColor(kWhite);
  valueText->SetText(color.empty() ? text : StringExtension::ColorChanged(text, "#" + color));
}

void AttributePanel::SetSecoundText(const std::string& text) { secoundaryText->SetText(text); }

}  // namespace grimvale
