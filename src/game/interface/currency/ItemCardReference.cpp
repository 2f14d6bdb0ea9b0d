/*
 * Passes a sprite and a whole number on to the card's image and label; both references must be set
 * before either setter is called, since neither is checked for null.
 */
#include "game/interface/currency/ItemCardReference.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grimvale {

REGISTER_CLASS(ItemCardReference);

void ItemCardReference::Describe(Schema<ItemCardReference>& schema) {
  schema.Field("itemIcon", &ItemCardReference::itemIcon);
  schema.Field("amountText", &ItemCardReference::amountText);
}

void ItemCardReference::SetSprite(const Sprite* sprite) { itemIcon->SetSprite(sprite); }
void ItemCardReference::SetAmountText(int amount) { amountText->SetText(std::to_string(amount)); }

}  // namespace grimvale
