/*
 * Fills a card from an ability and its data row. `Bind` sets what stays the same for that ability
 * and decides which texts appear at all, while `RefreshView` rewrites what changes as it runs.
 * `Bind` has to come first, since `RefreshView` reads the ability that it stores.
 */
#include "game/combat/hud/AbilityCard.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/abilities/Ability.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(AbilityCard);

void AbilityCard::Describe(Schema<AbilityCard>& schema) {
  schema.Field("icon", &AbilityCard::icon);
  schema.Field("iconFill", &AbilityCard::iconFill);
  schema.Field("stackCount", &AbilityCard::stackCount);
  schema.Field("duration", &AbilityCard::duration);
  schema.Field("specialValue", &AbilityCard::specialValue);
  schema.Field("idText", &AbilityCard::idText);
}

void AbilityCard::Bind(Ability& shown) {
  ability = &shown;
  const AbilityData& row = *shown.abilityData;
  idText->SetText(fmt::format("ID: {}", row.ID));
  // An ability that can't stack, with a maximum of 0 or 1, shows no count.
  stackCount->Object().SetActive(row.MaxStack != 0 && row.MaxStack != 1);
  icon->SetSprite(row.GetIcon());
  iconFill->SetSprite(row.GetIcon());
  duration->Object().SetActive(shown.GetDuration() > 0);
  // An ability that changes no stat would only ever show 0.
  specialValue->Object().SetActive(!row.StatTag.empty());
  RefreshView();
}

void AbilityCard::RefreshView() {
  const float whole = ability->GetDuration(), left = ability->timeRemain;
  // With 3 of 12 seconds left the icon is a quarter full. An ability without a duration keeps a
  // full one.
  iconFill->SetFillAmount(whole > 0 ? left / whole : 1);
  stackCount->SetText(std::to_string(ability->stackCount));
  // Whole seconds while more than one is left, then tenths.
  duration->SetText(StringExtension::FixedPoint(left, left > 1 ? 0 : 1));
  specialValue->SetText(std::to_string(ability->abilityBuffValue) + ability->abilityData->ValueSuffix);
}

}  // namespace grimvale
