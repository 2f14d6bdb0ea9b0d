/*
 * Pays out an amount of currency when the drop reaches its target. Initialize stores the amount,
 * and Collect runs the common collection before it credits the currency and shows the effect. Gold
 * raises an event on the collecting actor first, and the enchanting kind changes only the label.
 */
#include "game/progression/drops/DropItemCurrency.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/progression/drops/DropItemLabel.h"
#include "game/progression/items/ItemSystem.h"

namespace grimvale {

REGISTER_CLASS(DropItemCurrency);
REGISTER_CLASS(DropItemCurrency_Gold);
REGISTER_CLASS(DropItemCurrency_Enchant);
REGISTER_CLASS(DropItemCurrency_EyeDentifier);

void DropItemCurrency::Describe(Schema<DropItemCurrency>& schema) {
  schema.Extends<DropItem>();
  schema.Field("currencyType", &DropItemCurrency::currencyType);
  schema.Field("amount", &DropItemCurrency::amount);
  schema.Field("pickUpPFX", &DropItemCurrency::pickUpPFX);
}

void DropItemCurrency::Initialize(const std::string& prefix, int amn) {
  DropItem::Initialize(prefix, amn);
  // This replaces the amount set through the schema, even when amn is 0.
  amount = amn;
}

void DropItemCurrency::Collect() {
  DropItem::Collect();
  ItemSystem::GetCurrency(currencyType, amount);
  ShowPickUpEffect(pickUpPFX);
}

void DropItemCurrency_Gold::Collect() {
  // Update calls Collect only with a target present, which this dereference needs.
  pickedUpGameActor->OnGoldPickUp.Raise();
  DropItemCurrency::Collect();
}

void DropItemCurrency_Enchant::Describe(Schema<DropItemCurrency_Enchant>& schema) {
  schema.Extends<DropItemCurrency>();
  schema.Field("overrideIconSprite", &DropItemCurrency_Enchant::overrideIconSprite);
}

void DropItemCurrency_Enchant::Initialize(const std::string& prefix, int amn) {
  DropItemCurrency::Initialize(prefix, amn);
  if (!cloneDropItemLabel) return;
  cloneDropItemLabel->SetIconSprite(overrideIconSprite);
  // The base has already written the 1 behind the prefix, so the view is set again with 0. The
  // stored amount stays 1 and is what gets credited.
  if (amn == 1) cloneDropItemLabel->SetView(Object(), prefix, 0);
}

}  // namespace grimvale
