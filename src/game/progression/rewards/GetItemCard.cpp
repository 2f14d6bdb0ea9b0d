/*
 * Fills a reward card from one item. ShowItem does the part common to both cards and keeps the
 * item; each Bind then adds its own part, the name and frame on the plain card, the rune slots on
 * the unique one.
 */
#include "game/progression/rewards/GetItemCard.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/equipment/uniques/UniqueEquipment_RuneSlotView.h"
#include "game/interface/UIController.h"
#include "game/interface/canvas/UIGradient.h"

namespace grimvale {

REGISTER_CLASS(GetItemCard);
REGISTER_CLASS(GetItemCard_Unique);

void GetItemCard::Describe(Schema<GetItemCard>& schema) {
  schema.Field("amountText", &GetItemCard::amountText);
  schema.Field("nameText", &GetItemCard::nameText);
  schema.Field("itemIcon", &GetItemCard::itemIcon);
  schema.Field("uiGradient", &GetItemCard::uiGradient);
}

void GetItemCard::ShowItem(std::shared_ptr<grimvale::GameItem> item) {
  ItemName = item->GetItemName();
  itemIcon->SetSprite(item->GetSpriteIcon());
  amountText->SetText(fmt::format("x{}", item->amount));
  // Moved last, because the lines above still read the item.
  GameItem = std::move(item);
}

void GetItemCard::Bind(std::shared_ptr<grimvale::GameItem> item) {
  ShowItem(item);
  nameText->SetText(ItemName);
  uiGradient->SetGradient(UIController::GetTraitFrameColor(item->GetItemRarity()));
}

void GetItemCard_Unique::Describe(Schema<GetItemCard_Unique>& schema) {
  schema.Extends<GetItemCard>();
  schema.Field("additionalInfo", &GetItemCard_Unique::additionalInfo);
}

// Does not call the base Bind, so nameText and uiGradient stay untouched; the name can still be
// read from ItemName.
void GetItemCard_Unique::Bind(std::shared_ptr<grimvale::GameItem> item) {
  ShowItem(item);
  const auto* unique = dynamic_cast<const UniqueEquipmentSaveData*>(item.get());
  // An item of another type has no RuneSlots, so its rarity is used as the count.
  additionalInfo->SetRuneSlots(unique ? unique->RuneSlots : item->GetItemRarity());
}

}  // namespace grimvale
