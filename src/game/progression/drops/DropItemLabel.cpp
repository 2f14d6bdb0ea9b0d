/*
 * Writes a drop's name, amount, icon and colours into the interface parts that the schema
 * supplies. SetView ties the label to its drop and can be called again to rewrite the text, while
 * the other setters each change one aspect of the look.
 */
#include "game/progression/drops/DropItemLabel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace grimvale {

REGISTER_CLASS(DropItemLabel);

void DropItemLabel::Describe(Schema<DropItemLabel>& schema) {
  schema.Field("screenspaceUI", &DropItemLabel::screenspaceUI);
  schema.Field("amountText", &DropItemLabel::amountText);
  schema.Field("label", &DropItemLabel::label);
  schema.Field("icon", &DropItemLabel::icon);
  schema.Field("frame", &DropItemLabel::frame);
}

void DropItemLabel::SetView(GameObject& target, const std::string& prefix, int amount) {
  screenspaceUI->SetTarget(&target);
  // The prefix brings its own space: "Gold " with 25 reads "Gold 25".
  amountText->SetText(amount > 0 ? prefix + std::to_string(amount) : prefix);
}

void DropItemLabel::SetIconSprite(const Sprite* sprite) {
  icon->SetSprite(sprite);
  icon->Object().SetActive(sprite);
}

void DropItemLabel::SetIconRectSize(float size) { icon->GetRect().SetSize(Vec2(size)); }
// Only the height changes; the horizontal position is read back and kept.
void DropItemLabel::SetYOffset(float yOffset) {
  icon->GetRect().SetAnchoredPosition({icon->GetRect().AnchoredPosition().x, yOffset});
}

void DropItemLabel::SetTextColor(Color color) {
  amountText->SetColor(color);
  // The frame is optional, unlike the text.
  if (frame) frame->SetColor(color);
}

}  // namespace grimvale
